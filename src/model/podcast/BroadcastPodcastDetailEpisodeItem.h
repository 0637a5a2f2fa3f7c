#pragma once
// An episode entry together with its download progress.

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/podcast/BroadcastPodcastDownloadProgress.h"

namespace Wavoret::Types::Podcast {

class BroadcastPodcastDetailEpisodeItem : public Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastDetailEpisodeItem, Base::BroadcastBaseItem, "Wavoret.Types.Podcast",
        member(std::shared_ptr<Episode::BroadcastPodcastEpisode>, episode, {}),
        member(std::shared_ptr<BroadcastPodcastDownloadProgress>, percent, {}))
};

} // namespace Wavoret::Types::Podcast
