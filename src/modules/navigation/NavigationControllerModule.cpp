#include "NavigationControllerModule.h"

#include "ItemsViewNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

namespace Wavoret::Shared::ViewModel::Modules::Navigation {

void NavigationControllerModule::ActivateModule(WavoretViewModel &wavoretViewModel)
{
    NavigationLinks bound = links;
    auto *requests = wavoretViewModel.RequestController();
    const auto *session = wavoretViewModel.SessionController();
    if (!bound.SendItemRequest)
        bound.SendItemRequest = [requests](QString navigationUrl, QString commandType, QString broadcastType,
                                           QString resourceType, int tileCountDivider) {
            return requests->SendItemRequest(std::move(navigationUrl), std::move(commandType), std::move(broadcastType),
                                             std::move(resourceType), tileCountDivider);
        };
    if (!bound.SendCommonRequest)
        bound.SendCommonRequest = [requests, session](Api::Broadcast::Parameters commonParameters) {
            return requests->SendCommonRequest(session->DiscoveredServers(), session->SessionData(), session->GeoData(),
                                               std::move(commonParameters));
        };

    // Retire first: the status updater's RemoveEventHandlers and StopDispatcherTimer, then the
    // favourite-lists view model's RemoveEventHandlers, once those classes exist.

    // Each takes the root view model as it is created here, in this order, once its class exists
    // (the more-info view model its session, request and navigation modules and a new MoreInfoModel,
    // the tiles view model nothing); the notifications make the bound pages switch to the new ones.
    Replace(dashboardNavigationViewModel, nullptr, "DashboardNavigation");
    Replace(radioNavigationViewModel, std::make_shared<RadioNavigationViewModel>(wavoretViewModel, bound),
            "RadioNavigation");
    Replace(podcastNavigationViewModel, nullptr, "PodcastNavigation");
    Replace(episodeNavigationViewModel, nullptr, "EpisodeNavigation");
    Replace(recordNavigationViewModel, nullptr, "RecordNavigation");
    Replace(pageNavigationViewModel, std::make_shared<PageNavigationViewModel>(wavoretViewModel, bound),
            "PageNavigation");
    Replace(statusUpdaterViewModel, nullptr, "StatusUpdater");
    Replace(itemsViewNavigationViewModel, std::make_shared<ItemsViewNavigationViewModel>(wavoretViewModel, bound),
            "ItemsViewNavigation");
    Replace(moreInfoViewModel, nullptr, "MoreInfoNavigation");
    Replace(tilesViewModel, nullptr, nullptr);
    Replace(favlistsViewModel, nullptr, nullptr);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
