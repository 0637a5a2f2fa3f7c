#pragma once
// The episode page's context menu of an episode: download, then listen or watch.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutEpisodePageFactory {
public:
    std::optional<MenuEntries> CreateMenuForEpisodePage(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
