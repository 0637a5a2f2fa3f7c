#pragma once
// Plays or stops an episode's entry in the episode list of its podcast.

#include "PlayPauseItemCommand.h"

namespace Wavoret::Shared::Command::Playback {

class PlaybackEpisodeItemCommand : public PlayPauseItemCommand {
    Q_OBJECT

public:
    using PlayPauseItemCommand::PlayPauseItemCommand;

protected:
    Item PlayableItem(const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Command::Playback
