#include "NavigationControllerModule.h"

#include "ItemsViewNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/contextmenu/ItemsContextShower.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"
#include "viewmodels/tiles/TilesViewModel.h"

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
    // always the status updater of the latest activation
    if (!bound.UpdatePageContentFromHistoryList)
        bound.UpdatePageContentFromHistoryList = [this](Common::FrameName activePage) {
            if (statusUpdaterViewModel)
                statusUpdaterViewModel->UpdatePageContentFromHistoryList(activePage);
        };

    // Retire first, so that one of each works at a time: the status updater, then the
    // favourite-lists view model's RemoveEventHandlers once that class exists.
    if (statusUpdaterViewModel) {
        statusUpdaterViewModel->RemoveEventHandlers();
        statusUpdaterViewModel->StopDispatcherTimer();
    }

    // Each takes the root view model as it is created here, in this order, once its class exists
    // (the more-info view model its session, request and navigation modules and a new MoreInfoModel,
    // the tiles view model nothing); the notifications make the bound pages switch to the new ones.
    Replace(dashboardNavigationViewModel, std::make_shared<DashboardNavigationViewModel>(wavoretViewModel, bound),
            "DashboardNavigation");
    Replace(radioNavigationViewModel, std::make_shared<RadioNavigationViewModel>(wavoretViewModel, bound),
            "RadioNavigation");
    Replace(podcastNavigationViewModel, nullptr, "PodcastNavigation");
    Replace(episodeNavigationViewModel, nullptr, "EpisodeNavigation");
    Replace(recordNavigationViewModel, std::make_shared<RecordNavigationViewModel>(wavoretViewModel, bound),
            "RecordNavigation");
    Replace(pageNavigationViewModel, std::make_shared<PageNavigationViewModel>(wavoretViewModel, bound),
            "PageNavigation");
    Replace(statusUpdaterViewModel, std::make_shared<StatusUpdaterViewModel>(wavoretViewModel), "StatusUpdater");
    auto itemsView = std::make_shared<ItemsViewNavigationViewModel>(wavoretViewModel, bound);
    // Its context menus show in the one shared menu of the main page.
    connect(itemsView.get(), &ItemsViewNavigationViewModel::OnContextMenuRequested, itemsView.get(),
            [&wavoretViewModel](std::shared_ptr<Types::Base::BroadcastBaseItem> item, QPointF position,
                                Common::FrameName sourceFrame) {
                ContextMenu::ItemsContextShower::ItemsRightClick(item, position, wavoretViewModel, sourceFrame);
            });
    Replace(itemsViewNavigationViewModel, std::move(itemsView), "ItemsViewNavigation");
    Replace(moreInfoViewModel, nullptr, "MoreInfoNavigation");
    Replace(tilesViewModel, std::make_shared<ViewModel::TilesViewModel>(), nullptr);
    Replace(favlistsViewModel, nullptr, nullptr);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
