#pragma once
// The radio page's context menus: the full station menu ("small" stations only the home-view pin),
// the home-view pin of labels and the unpin of pinned entries.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutRadioPageFactory {
public:
    std::optional<MenuEntries> CreateMenuForRadioPage(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
