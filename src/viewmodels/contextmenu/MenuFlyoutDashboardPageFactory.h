#pragma once
// The dashboard's context menus: the full station menu without favourite and blacklist and the
// podcast menu for "small" tiles only (other tiles get none), the episode menu for episodes.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutDashboardPageFactory {
public:
    std::optional<MenuEntries> CreateMenuForDashboardPage(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
