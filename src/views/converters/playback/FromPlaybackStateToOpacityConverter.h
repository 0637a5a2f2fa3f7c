#pragma once
// A player state as an opacity step (a 32-bit number). The values come from the markup.

#include "views/converters/FromPlaybackStateToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromPlaybackStateToOpacityConverter : public Wavoret::Shared::Converters::FromPlaybackStateToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromPlaybackStateToOpacityConverter(QObject *parent = nullptr)
        : FromPlaybackStateToValueConverter(Int32Result(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Playback
