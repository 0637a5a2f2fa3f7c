/*
 * Wraps an episode record in a list item, adding the episode and two item values to what
 * BroadcastBaseItem provides.
 */
#pragma once
// An episode in the episode list of one podcast.

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisode.h"

namespace Wavoret::Types::Podcast::Episode {

// The episode defaults to {}, unlike the Status inside an episode, which starts with a new object.
class BroadcastPodcastEpisodeDetailListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastEpisodeDetailListItem, Base::BroadcastBaseItem, "Wavoret.Types.Podcast.Episode",
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), episode, {}),
        member(bool, isDragSource, false),
        member(int, isSubscribed, 0))
};

} // namespace Wavoret::Types::Podcast::Episode
