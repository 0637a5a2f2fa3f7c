#pragma once
// The controller states of the episode page's episode and list, and the podcast menu item's
// activity mark.

#include "ItemStatusUpdater.h"

namespace Wavoret::Shared::ViewModel {

class EpisodeStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdateEpisodeListView(const History &history, const ListView &listView)
    {
        UpdateItems(history, DataOf(listView), {UpdateEpisodeDetailItem});
    }
    static void UpdateEpisodeSingleView(const History &history, ControllerStatus &status)
    {
        CopyFirstMatch(history, status, MatchByControllerId);
    }
    static bool CheckForTabActivities(const History &history, TabItemModel &podcastItem)
    {
        return SetActivity(podcastItem, HasEpisodeActivity(history));
    }
};

} // namespace Wavoret::Shared::ViewModel
