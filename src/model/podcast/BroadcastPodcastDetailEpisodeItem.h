/*
 * Pairs an episode with the progress record whose text the pages bind to.
 */
#pragma once
// An episode entry together with its download progress.

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastDownloadProgress.h"

namespace Wavoret::Types::Podcast {

// percent starts empty, not at "0 %": that text is the default inside the progress record, so it
// appears only once such a record has been set.
class BroadcastPodcastDetailEpisodeItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastDetailEpisodeItem, Base::BroadcastBaseItem, "Wavoret.Types.Podcast",
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), episode, {}),
        member(record(Wavoret::Types::Podcast::BroadcastPodcastDownloadProgress), percent, {}))
};

} // namespace Wavoret::Types::Podcast
