#include "NavigationControllerModule.h"

namespace Wavoret::Shared::ViewModel::Modules::Navigation {

void NavigationControllerModule::ActivateModule(WavoretViewModel &)
{
    // Retire first: the status updater's RemoveEventHandlers and StopDispatcherTimer, then the
    // favourite-lists view model's RemoveEventHandlers, once those classes exist.

    // Each takes the root view model as it is created here, in this order, once its class exists
    // (the more-info view model its session, request and navigation modules and a new MoreInfoModel,
    // the tiles view model nothing); the notifications make the bound pages switch to the new ones.
    Replace(dashboardNavigationViewModel, nullptr, "DashboardNavigation");
    Replace(radioNavigationViewModel, nullptr, "RadioNavigation");
    Replace(podcastNavigationViewModel, nullptr, "PodcastNavigation");
    Replace(episodeNavigationViewModel, nullptr, "EpisodeNavigation");
    Replace(recordNavigationViewModel, nullptr, "RecordNavigation");
    Replace(pageNavigationViewModel, nullptr, "PageNavigation");
    Replace(statusUpdaterViewModel, nullptr, "StatusUpdater");
    Replace(itemsViewNavigationViewModel, nullptr, "ItemsViewNavigation");
    Replace(moreInfoViewModel, nullptr, "MoreInfoNavigation");
    Replace(tilesViewModel, nullptr, nullptr);
    Replace(favlistsViewModel, nullptr, nullptr);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
