#pragma once
// Makes one context-menu entry: its text, the context-menu command with the five-part parameter, the
// style "MenuFlyoutItemWithIcon" and the icon of its action (media-playback-start and -pause for
// listening, media-record, media-playback-stop, document-save, edit-delete, go-next; none for the
// rest).

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutHelper {
public:
    static constexpr const char *STYLE = "MenuFlyoutItemWithIcon";

    static std::shared_ptr<MenuFlyoutItem> CreateItem(Command::ICommand *command, const QString &neededItemText,
                                                      const QString &actionType, Common::FrameName sourceFrame,
                                                      std::shared_ptr<Types::Base::BroadcastBaseItem> baseItem,
                                                      const QString &itemId, const QString &resource);
    // Nothing for a missing entry; the style only for an action without an icon.
    static void SetStyleAndIcon(MenuFlyoutItem *contextMenuItem, const QString &actionType);
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
