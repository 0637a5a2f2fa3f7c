/*
 * Adds one nested record, data, to the base single-view answer, so the payload is reached through
 * it.
 */
#pragma once
// The single-podcast answer.

#include "model/base/BroadcastSingleView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastViewData.h"

namespace Wavoret::Types::Podcast::Podcast {

// data starts empty, so test it before going on to its podcast.
class BroadcastPodcastSinglePodcastView : public Wavoret::Types::Base::BroadcastSingleView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastSinglePodcastView, Base::BroadcastSingleView, "Wavoret.Types.Podcast.Podcast",
        member(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastSinglePodcastViewData), data, {}),
        presence(IsDataPresent, data))
};

} // namespace Wavoret::Types::Podcast::Podcast
