#pragma once
// Visible for a video, collapsed for every other value.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Playback {

class FromMediaTypeToVideoContainerVisibilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
