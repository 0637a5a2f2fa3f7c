#pragma once
// The recordings page's context menus: play, delete and open the folder of a file; listen, record
// and open a station.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutRecordPageFactory {
public:
    std::optional<MenuEntries> CreateMenuForRecordPage(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
