#pragma once
// The favourites answer: a list answer with the active favourite list and its counts.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Base {

class BroadcastFavoritesListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastFavoritesListView, BroadcastListView, "Wavoret.Types.Base",
        member(QString, activeFavList, {}),
        member(int, allStationsCount, 0),
        member(int, filteredStationsCount, 0),
        member(records(BroadcastGroup), groups, {}),
        member(bool, isDeleteFavListEnabled, false),
        member(QString, massrippingNavigationURL, {}),
        member(QString, massrippingTitle, {}),
        member(QString, recordingStationsNavigationURL, {}),
        member(bool, suitableForMassripping, false))
};

} // namespace Wavoret::Types::Base
