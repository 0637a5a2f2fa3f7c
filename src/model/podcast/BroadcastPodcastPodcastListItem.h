/*
 * Extends the base list item with two nested records, podcast and latestEpisode, and pairs each of
 * them with a presence entry.
 */
#pragma once
// A podcast's entry in a directory list, with its latest episode.

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastPodcast.h"

namespace Wavoret::Types::Podcast::Podcast {

// Both nested records start empty, so test them before reading through them.
class BroadcastPodcastPodcastListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastPodcastListItem, Base::BroadcastBaseItem, "Wavoret.Types.Podcast.Podcast",
        member(bool, isDragSource, false),
        member(int, isSubscribed, 0),
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), latestEpisode, {}),
        member(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastPodcast), podcast, {}),
        presence(IsLatestEpisodeExist, latestEpisode),
        presence(IsPodcastExist, podcast))
};

} // namespace Wavoret::Types::Podcast::Podcast
