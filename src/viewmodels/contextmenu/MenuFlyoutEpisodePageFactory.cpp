/*
 * Builds the menu for an episode detail item: one status lookup by episode UID feeds both the
 * download and the listen entry.
 */
#include "MenuFlyoutEpisodePageFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem;

std::optional<MenuEntries> MenuFlyoutEpisodePageFactory::CreateMenuForEpisodePage(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    // The cast gives null for a missing item as well as for another kind, so one check covers
    // both.
    const auto episodeItem = std::dynamic_pointer_cast<BroadcastPodcastEpisodeDetailListItem>(item);
    if (!episodeItem)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    const auto &episode = episodeItem->episode();
    // Without an episode the empty id finds no status: the download entry offers a start, and the
    // empty media type leaves out the listen entry.
    const auto status = menu.HistoryByControllerId(episode ? episode->episodeUID() : QString());
    menu.EpisodeDownload(status);
    menu.EpisodeListen(status, episode ? episode->mediaType() : QString());
    return menu.Take();
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
