/*
 * Gives the entries of the recordings page their menus, separating local files from stations by
 * runtime type. MenuFlyoutGroups collects the entries and Take hands them over. A missing item or
 * one of another type gives nullopt.
 */
#include "MenuFlyoutRecordPageFactory.h"

#include "MenuFlyoutGroups.h"

#include "model/local/BroadcastLocalListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Local::BroadcastLocalListItem;
using Types::Radio::BroadcastRadioListItem;

std::optional<MenuEntries> MenuFlyoutRecordPageFactory::CreateMenuForRecordPage(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item, WavoretViewModel &wavoretViewModel,
    Common::FrameName sourceFrame) const
{
    if (!item)
        return std::nullopt;
    MenuFlyoutGroups menu(wavoretViewModel, sourceFrame, item);
    if (const auto local = std::dynamic_pointer_cast<BroadcastLocalListItem>(item)) {
        // The file's UID is the key for finding its playback history; an item without a file is
        // looked up with an empty id instead of dereferencing null.
        menu.LocalPlayback(menu.HistoryByControllerId(local->file() ? local->file()->fileUID() : QString()));
        menu.DeleteFile();
        menu.OpenFolder();
        return menu.Take();
    }
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(item)) {
        menu.Station(*station);
        return menu.Take();
    }
    return std::nullopt;
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
