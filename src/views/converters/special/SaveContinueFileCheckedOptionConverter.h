#pragma once
// Whether the stored-files dialog checks "keep the continuous recording" at first: when the
// recording cut no songs.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

class SaveContinueFileCheckedOptionConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
