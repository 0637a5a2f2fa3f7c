#pragma once
// The podcast lists: a list answer with the same favourite, count, group and recording members as the
// station lists.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Podcast::Podcast {

class BroadcastPodcastListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastListView, Base::BroadcastListView, "Wavoret.Types.Podcast.Podcast",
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

} // namespace Wavoret::Types::Podcast::Podcast
