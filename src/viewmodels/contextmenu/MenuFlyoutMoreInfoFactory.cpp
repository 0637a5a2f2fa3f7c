/*
 * Picks the menu for an entry of the more-info lists by its runtime type and fills it through
 * MenuFlyoutGroups. The result has three outcomes: a filled menu for a station, an empty one for a
 * podcast, and nullopt for a missing item or another type.
 */
#include "MenuFlyoutMoreInfoFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;
using Types::Radio::BroadcastRadioListItem;

std::optional<MenuEntries> MenuFlyoutMoreInfoFactory::CreateMenuForMoreInfo(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    if (!item)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(item)) {
        menu.FullStation(*station, GetSpecialResourceDueToMoreInfoTab(wavoretViewModel));
        return menu.Take();
    }
    // A podcast is a known type, so it gets a present but empty list; callers can tell this from
    // the nullopt of an unknown type.
    if (std::dynamic_pointer_cast<BroadcastPodcastPodcastListItem>(item))
        return MenuEntries{};
    return std::nullopt;
}

QString MenuFlyoutMoreInfoFactory::GetSpecialResourceDueToMoreInfoTab(WavoretViewModel &wavoretViewModel) const
{
    // The more-info panel and its tabs are still to come: no tab is in front.
    Q_UNUSED(wavoretViewModel);
    return QStringLiteral("");
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
