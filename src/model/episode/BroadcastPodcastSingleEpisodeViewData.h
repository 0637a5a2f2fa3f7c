/*
 * Carries the same episode, podcast and subscription number as BroadcastPodcastEpisodeListItem,
 * but on the single-view base and without a drag flag.
 */
#pragma once
// The data of the single-episode answer: the episode and its podcast.

#include "model/base/BroadcastSingleViewData.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastPodcast.h"

namespace Wavoret::Types::Podcast::Episode {

// The presence names differ from the list entry's (IsEpisodePartPresent, not IsEpisodeExist), so
// code written for one class does not fit the other unchanged. Each part can be empty on its own.
class BroadcastPodcastSingleEpisodeViewData : public Wavoret::Types::Base::BroadcastSingleViewData {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastSingleEpisodeViewData, Base::BroadcastSingleViewData,
        "Wavoret.Types.Podcast.Episode",
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), episode, {}),
        member(int, isSubscribed, 0),
        member(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastPodcast), podcast, {}),
        presence(IsEpisodePartPresent, episode),
        presence(IsPodcastPartPresent, podcast))
};

} // namespace Wavoret::Types::Podcast::Episode
