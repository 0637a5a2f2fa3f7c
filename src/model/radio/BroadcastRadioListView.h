#pragma once
// The station lists of the radio section (home, browse, search, favourites, black list, recordings):
// a list answer with the active favourite list, station counts, groups and the offer to record them all.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioListView, Base::BroadcastListView, "Wavoret.Types.Radio",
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

} // namespace Wavoret::Types::Radio
