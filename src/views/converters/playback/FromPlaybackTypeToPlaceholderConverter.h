#pragma once
// A playback kind as the icon (path data) that stands in for a missing picture: the podcast one
// for an episode, the station one for everything else.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromPlaybackTypeToPlaceholderConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
