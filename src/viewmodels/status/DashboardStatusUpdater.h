#pragma once
// The controller states and now-playing ages of the dashboard's entries: stations, podcasts and
// episodes of podcasts, and the local files a global search found.

#include "ItemStatusUpdater.h"

namespace Wavoret::Shared::ViewModel {

class DashboardStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdateDashboardItemsViewPart(const History &history, const ListView &listView);
    static void CountTimeForDashboardListView(const ListView &listView) { CountTime(listView); }
};

} // namespace Wavoret::Shared::ViewModel
