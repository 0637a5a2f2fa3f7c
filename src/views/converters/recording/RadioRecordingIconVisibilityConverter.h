#pragma once
// Visible while a recording is under way (a continuous one included); collapsed for every other value.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class RadioRecordingIconVisibilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
