#pragma once
// The controller states and now-playing ages of the station page's more-info lists (similar
// stations, shows and podcasts), and both menu items' activity marks.

#include "ItemStatusUpdater.h"

namespace Wavoret::Shared::ViewModel {

class MoreInfoStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdateMoreInfoListView(const History &history, const ListView &listView)
    {
        UpdateItems(history, DataOf(listView), {UpdateRadioItem, UpdatePodcastItem});
    }
    static void CountTimeForRadioItemsInListView(const ListView &listView) { CountTime(listView); }
    static void CheckForTabActivities(const History &history, TabItemModel &radioItem, TabItemModel &podcastItem)
    {
        SetActivity(radioItem, HasRadioActivity(history));
        SetActivity(podcastItem, HasEpisodeActivity(history));
    }
};

} // namespace Wavoret::Shared::ViewModel
