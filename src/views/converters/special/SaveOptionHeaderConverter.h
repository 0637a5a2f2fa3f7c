#pragma once
// The stored-files dialog's header: the length of the continuous recording in words and, for a
// recording that cut songs, their number; the empty text for none.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

class SaveOptionHeaderConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
