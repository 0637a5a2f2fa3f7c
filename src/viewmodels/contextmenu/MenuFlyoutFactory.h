#pragma once
// Picks the context-menu factory of the page a menu belongs to and returns its entries for one item:
// none for a page without menus, a missing item or a kind the page has no menu for; otherwise the
// entries in their order, maybe none.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutFactory {
public:
    std::optional<MenuEntries> CreateMenu(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
