#include "DashboardStatusUpdater.h"

#include "model/globalsearch/GlobalSearchListView.h"

namespace Wavoret::Shared::ViewModel {

void DashboardStatusUpdater::UpdateDashboardItemsViewPart(const History &history, const ListView &listView)
{
    // Local files in the main list are left as they are: a local file's controller has no
    // additional id to find them by, and the search puts the files it finds into its own list.
    UpdateItems(history, DataOf(listView), {UpdateRadioItem, UpdatePodcastItem, UpdateEpisodeListItem});
    if (const auto *search = qobject_cast<const Types::GlobalSearch::GlobalSearchListView *>(listView.get()))
        UpdateItems(history, search->Local(), {UpdateLocalItem});
}

} // namespace Wavoret::Shared::ViewModel
