/*
 * Routes a menu request to the factory of the page it came from. The frame picks the factory and
 * is also passed on to it, and the chosen factory's result is returned unchanged. A temporary
 * factory is built for the one call, so nothing is kept between menus.
 */
#include "MenuFlyoutFactory.h"

#include "MenuFlyoutDashboardPageFactory.h"
#include "MenuFlyoutEpisodePageFactory.h"
#include "MenuFlyoutMoreInfoFactory.h"
#include "MenuFlyoutPodcastPageFactory.h"
#include "MenuFlyoutRadioPageFactory.h"
#include "MenuFlyoutRecordPageFactory.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Common::FrameName;

std::optional<MenuEntries> MenuFlyoutFactory::CreateMenu(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                                         WavoretViewModel &wavoretViewModel, FrameName sourceFrame) const
{
    switch (sourceFrame) {
    case FrameName::DASHBOARD:
        return MenuFlyoutDashboardPageFactory().CreateMenuForDashboardPage(item, wavoretViewModel, sourceFrame);
    case FrameName::RADIO:
        return MenuFlyoutRadioPageFactory().CreateMenuForRadioPage(item, wavoretViewModel, sourceFrame);
    case FrameName::PODCAST:
        return MenuFlyoutPodcastPageFactory().CreateMenuForPodcastPage(item, wavoretViewModel, sourceFrame);
    case FrameName::SINGLE_RADIO:
        return MenuFlyoutMoreInfoFactory().CreateMenuForMoreInfo(item, wavoretViewModel, sourceFrame);
    case FrameName::EPISODE:
        return MenuFlyoutEpisodePageFactory().CreateMenuForEpisodePage(item, wavoretViewModel, sourceFrame);
    case FrameName::RECORD:
        return MenuFlyoutRecordPageFactory().CreateMenuForRecordPage(item, wavoretViewModel, sourceFrame);
    // Frames without a case get no menu. A new page with menus needs its own case here, or its
    // requests end in nullopt without any message.
    default:
        return std::nullopt;
    }
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
