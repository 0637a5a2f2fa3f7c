#pragma once
// Plays or stops an episode's entry in the episode list of its podcast.

#include "PlayPauseItemCommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Command::Playback {

class PlaybackEpisodeItemCommand : public Wavoret::Shared::Command::Playback::PlayPauseItemCommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using PlayPauseItemCommand::PlayPauseItemCommand;

protected:
    Item PlayableItem(const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Command::Playback
