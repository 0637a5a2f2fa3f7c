/*
 * Maps an item of the radio page to its menu by runtime type: station first, then pinned entry,
 * then plain label. The pinned test must stay ahead of the label test, or pinned entries would get
 * the label's HomePin menu. A missing item or one of another type gives nullopt.
 */
#include "MenuFlyoutRadioPageFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/base/BroadcastPinnedItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Base::BroadcastLabelItem;
using Types::Base::BroadcastPinnedItem;
using Types::Radio::BroadcastRadioListItem;

std::optional<MenuEntries> MenuFlyoutRadioPageFactory::CreateMenuForRadioPage(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    if (!item)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(item)) {
        menu.FullStation(*station);
        return menu.Take();
    }
    // A pinned entry is a label too: it only leaves the home view.
    if (std::dynamic_pointer_cast<BroadcastPinnedItem>(item)) {
        // An entry whose isPinned() is not 1 still returns a menu, an empty one, and does not fall
        // through to the label case below.
        if (item->isPinned() == 1)
            menu.Add("contextMenuUnpinFromWavoretHome", "UnpinFromHome");
        return menu.Take();
    }
    if (std::dynamic_pointer_cast<BroadcastLabelItem>(item)) {
        menu.HomePin();
        return menu.Take();
    }
    return std::nullopt;
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
