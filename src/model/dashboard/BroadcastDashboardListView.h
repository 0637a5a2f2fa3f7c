#pragma once
// The dashboard's answer: a list answer with the groups of the start page.

#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Dashboard {

class BroadcastDashboardListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastDashboardListView, Base::BroadcastListView, "Wavoret.Types.Dashboard",
        member(records(Base::BroadcastGroup), groups, {}))
};

} // namespace Wavoret::Types::Dashboard
