#pragma once
// A player state as a visibility. The values come from the markup.

#include "views/converters/FromPlaybackStateToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromPlaybackStateToVisibilityConverter : public Wavoret::Shared::Converters::FromPlaybackStateToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromPlaybackStateToVisibilityConverter(QObject *parent = nullptr)
        : FromPlaybackStateToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Playback
