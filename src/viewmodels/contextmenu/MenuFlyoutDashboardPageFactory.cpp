/*
 * Builds the dashboard menu by testing the item's runtime type and handing it to the matching
 * group methods of MenuFlyoutGroups. Finished entries leave through Take; an unmatched type gives
 * nullopt.
 */
#include "MenuFlyoutDashboardPageFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Podcast::Episode::BroadcastPodcastEpisodeListItem;
using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;
using Types::Radio::BroadcastRadioListItem;

std::optional<MenuEntries> MenuFlyoutDashboardPageFactory::CreateMenuForDashboardPage(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    // Checked before the groups object exists, because its IsSmall and Add dereference the item.
    if (!item)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(item)) {
        if (menu.IsSmall()) {
            menu.Station(*station);
            // The pin state is looked up by stream UID, so a station without a stream keeps
            // listen, record and open but gets no tile entry.
            if (station->stream())
                menu.StationTile(station->stream()->streamUID());
        }
        // A station that is not small returns an empty list here, not nullopt.
        return menu.Take();
    }
    if (const auto podcast = std::dynamic_pointer_cast<BroadcastPodcastPodcastListItem>(item)) {
        if (menu.IsSmall())
            menu.Podcast(*podcast, false);
        return menu.Take();
    }
    if (const auto episode = std::dynamic_pointer_cast<BroadcastPodcastEpisodeListItem>(item)) {
        menu.PodcastEpisode(*episode, false);
        return menu.Take();
    }
    return std::nullopt;
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
