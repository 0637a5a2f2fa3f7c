#pragma once
// The controller states of the podcast page's podcasts, from the episodes of theirs that play or
// download.

#include "ItemStatusUpdater.h"

namespace Wavoret::Shared::ViewModel {

class PodcastStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdatePodcastListView(const History &history, const ListView &listView)
    {
        UpdateItems(history, DataOf(listView), {UpdatePodcastItem, UpdateEpisodeListItem});
    }
};

} // namespace Wavoret::Shared::ViewModel
