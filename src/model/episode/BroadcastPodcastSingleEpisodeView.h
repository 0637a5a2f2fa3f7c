/*
 * Wraps the answer in one data record: a reader goes from the view to data, and from there to the
 * episode and the podcast.
 */
#pragma once
// The single-episode answer.

#include "model/base/BroadcastSingleView.h"
#include "model/episode/BroadcastPodcastSingleEpisodeViewData.h"

namespace Wavoret::Types::Podcast::Episode {

// data is empty until it is set, so IsDataPresent comes before any access.
class BroadcastPodcastSingleEpisodeView : public Wavoret::Types::Base::BroadcastSingleView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastSingleEpisodeView, Base::BroadcastSingleView, "Wavoret.Types.Podcast.Episode",
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastSingleEpisodeViewData), data, {}),
        presence(IsDataPresent, data))
};

} // namespace Wavoret::Types::Podcast::Episode
