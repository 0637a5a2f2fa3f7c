#pragma once
// The stored-files dialog's option to keep the continuous recording, with its length in words,
// told apart for a recording that also cut songs; the empty text for none.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

class SaveContinueFileOptionConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
