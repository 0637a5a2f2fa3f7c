#pragma once
// Finds the item under a right click or a holding gesture and shows its context menu (the entries of
// the page's factory) in the one shared menu at the pointer; nothing without entries, nothing while
// the pointer is not pressed. The shared menu is the one the views registered last; without one
// nothing is shown.
//
// Static operations on the user interface thread.

#include "IContextFlyout.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QPointF>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class ItemsContextShower {
public:
    using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;

    // Not owned: the views keep it while it is registered.
    static void SetContextFlyout(std::weak_ptr<IContextFlyout> flyout);
    static std::shared_ptr<IContextFlyout> ContextFlyout();

    static void CreateAndShowContext(const Item &item, QPointF point, bool isPointerPressed,
                                     WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame);
    // originalSource: the element the input began on. Its "dataContext" is the item; failing that a
    // tile grid's group gives its header item, or the element's first child its "dataContext".
    static void ItemsRightClick(QObject *sender, QObject *originalSource, QPointF position, bool isPointerPressed,
                                WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame);
    // The caller knows the item: shown whatever the flag says.
    static void ItemsRightClick(QObject *sender, const Item &selectedItem, QPointF point, bool isPointerPressed,
                                WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame);
    static void ItemsRightClick(const Item &selectedItem, QPointF point, WavoretViewModel &wavoretViewModel,
                                Common::FrameName sourceFrame);
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
