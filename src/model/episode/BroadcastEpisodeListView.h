#pragma once
// The episode list of one podcast: a list answer with the same favourite, count, group and recording
// members as the station lists.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Podcast::Episode {

class BroadcastEpisodeListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastEpisodeListView, Base::BroadcastListView, "Wavoret.Types.Podcast.Episode",
        member(QString, activeFavList, {}),
        member(int, allStationsCount, 0),
        member(int, filteredStationsCount, 0),
        member(records(Base::BroadcastGroup), groups, {}),
        member(bool, isDeleteFavListEnabled, false),
        member(QString, massrippingNavigationURL, {}),
        member(QString, massrippingTitle, {}),
        member(QString, recordingStationsNavigationURL, {}),
        member(bool, suitableForMassripping, false))
};

} // namespace Wavoret::Types::Podcast::Episode
