#pragma once
// The controller states and now-playing ages of the stations of the radio page, the state of the
// station page's station, and the radio menu item's activity mark.

#include "ItemStatusUpdater.h"

namespace Wavoret::Shared::ViewModel {

class RadioStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdateRadioListView(const History &history, const ListView &listView)
    {
        UpdateItems(history, DataOf(listView), {UpdateRadioItem});
    }
    static void UpdateRadioSingleView(const History &history, ControllerStatus &status)
    {
        CopyFirstMatch(history, status, MatchByControllerId);
    }
    static void CountTimeForRadioListView(const ListView &listView) { CountTime(listView); }
    static bool CheckForTabActivities(const History &history, TabItemModel &radioItem)
    {
        return SetActivity(radioItem, HasRadioActivity(history));
    }
};

} // namespace Wavoret::Shared::ViewModel
