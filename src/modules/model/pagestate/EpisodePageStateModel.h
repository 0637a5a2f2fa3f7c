#pragma once
// The state of the episode page: the podcast and episode shown, the single-episode answer, the
// episode list and which of its entries plays. Every setter raises on PropertyChanged.

#include "BasePageStateModel.h"

#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/podcast/BroadcastPodcastPodcast.h"

namespace Wavoret::Shared::Model::PageStateModel {

class EpisodePageStateModel : public Wavoret::Shared::Model::PageStateModel::BasePageStateModel {
    Q_OBJECT
    WAVORET_RECORD(EpisodePageStateModel, BasePageStateModel, "Wavoret.Shared.Model.PageStateModel",
        notifying(int, IsFavorite, 0),
        notifying(int, ItemID, 0),
        notifying(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastSingleEpisodeView), SingleEpisodeView,
                  std::make_shared<Types::Podcast::Episode::BroadcastPodcastSingleEpisodeView>()),
        notifying(record(Wavoret::Types::Podcast::Podcast::BroadcastPodcastPodcast), CurrentPodcast,
                  std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcast>()),
        // comes with a fresh controller status of its own
        notifying(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisode), CurrentEpisode,
                  std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>()),
        notifying(record(Wavoret::Types::Base::BroadcastListView), EpisodesListViewData,
                  std::make_shared<Types::Base::BroadcastListView>()),
        notifying(int, PlayingEpisodeIndex, 0))
};

} // namespace Wavoret::Shared::Model::PageStateModel
