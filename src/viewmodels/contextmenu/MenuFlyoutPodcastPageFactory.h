#pragma once
// The podcast page's context menus, by the live controllers: the podcast menu ("small" podcasts only
// the home-view pin), the episode menu, and the home-view pin of labels, languages and categories.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutPodcastPageFactory {
public:
    std::optional<MenuEntries> CreateMenuForPodcastPage(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                          WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
