/*
 * Narrows the play/pause command to podcast episode entries; for another parameter PlayableItem
 * gives null and the inherited Execute does nothing.
 */
#include "PlaybackEpisodeItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"

namespace Wavoret::Shared::Command::Playback {

PlaybackEpisodeItemCommand::Item PlaybackEpisodeItemCommand::PlayableItem(const QVariant &parameter) const
{
    return RecordParameter<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(parameter);
}

} // namespace Wavoret::Shared::Command::Playback
