/*
 * Gathers the payload of a single-podcast answer: two nested records and a subscription value that
 * stands beside them.
 */
#pragma once
// The data of the single-podcast answer: the podcast and its latest episode.

#include "model/base/BroadcastSingleViewData.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastPodcast.h"

namespace Wavoret::Types::Podcast::Podcast {

// podcast and latestEpisode are separate entries that both start empty, so finding one set says
// nothing about the other; test each.
class BroadcastPodcastSinglePodcastViewData : public Wavoret::Types::Base::BroadcastSingleViewData {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastSinglePodcastViewData, Base::BroadcastSingleViewData,
        "Wavoret.Types.Podcast.Podcast",
        member(int, isSubscribed, 0),
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), latestEpisode, {}),
        member(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastPodcast), podcast, {}),
        presence(IsPodcastPartPresent, podcast),
        presence(IsLatestEpisodePartPresent, latestEpisode))
};

} // namespace Wavoret::Types::Podcast::Podcast
