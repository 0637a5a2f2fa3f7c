#pragma once
// The context menus of the station page's more-info lists: the full station menu ("small" stations
// only the home-view pin), whose favourite and blacklist entries carry the resource of the tab in
// front; none for podcasts.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QString>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutMoreInfoFactory {
public:
    std::optional<MenuEntries> CreateMenuForMoreInfo(const std::shared_ptr<Types::Base::BroadcastBaseItem> &item,
                                                     WavoretViewModel &wavoretViewModel,
                                                     Common::FrameName sourceFrame) const;
    // "suggestion" or "showsAndPodcats" by the more-info tab in front; empty until the more-info
    // panel exists.
    QString GetSpecialResourceDueToMoreInfoTab(WavoretViewModel &wavoretViewModel) const;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
