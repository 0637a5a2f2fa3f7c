/*
 * Chooses the podcast page's menu by testing the item's runtime type, then lets MenuFlyoutGroups
 * add the entries and hands them over with Take. The tests run from podcast to episode to label,
 * and the first match returns. A missing item or one of another type gives nullopt rather than an
 * empty menu.
 */
#include "MenuFlyoutPodcastPageFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/base/BroadcastPinnedItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastLanguageItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Base::BroadcastLabelItem;
using Types::Podcast::Episode::BroadcastPodcastEpisodeListItem;
using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;

std::optional<MenuEntries> MenuFlyoutPodcastPageFactory::CreateMenuForPodcastPage(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    if (!item)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    if (const auto podcast = std::dynamic_pointer_cast<BroadcastPodcastPodcastListItem>(item)) {
        // The small case is decided here, before the podcast menu is asked for: a small podcast
        // gets the pin entry and nothing from Podcast().
        if (menu.IsSmall())
            menu.HomePin();
        else
            menu.Podcast(*podcast, true);
        return menu.Take();
    }
    if (const auto episode = std::dynamic_pointer_cast<BroadcastPodcastEpisodeListItem>(item)) {
        menu.PodcastEpisode(*episode, true);
        return menu.Take();
    }
    // Pinned entries, languages and categories are labels.
    if (std::dynamic_pointer_cast<BroadcastLabelItem>(item)) {
        // One branch serves languages, categories and pinned entries, since the cast to the label
        // type also accepts its subclasses.
        menu.HomePin();
        return menu.Take();
    }
    return std::nullopt;
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
