/*
 * Puts an episode and its podcast side by side in one list entry, and adds a drag flag and a
 * subscription number to what the base item holds.
 */
#pragma once
// An episode with its podcast in a mixed list (dashboard, favourites, global search).

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastPodcast.h"

namespace Wavoret::Types::Podcast::Episode {

// Both records default to empty, so test IsEpisodeExist or IsPodcastExist before following them.
// isSubscribed is an int that starts at 0, not a bool.
class BroadcastPodcastEpisodeListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastEpisodeListItem, Base::BroadcastBaseItem, "Wavoret.Types.Podcast.Episode",
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), episode, {}),
        member(bool, isDragSource, false),
        member(int, isSubscribed, 0),
        member(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastPodcast), podcast, {}),
        presence(IsEpisodeExist, episode),
        presence(IsPodcastExist, podcast))
};

} // namespace Wavoret::Types::Podcast::Episode
