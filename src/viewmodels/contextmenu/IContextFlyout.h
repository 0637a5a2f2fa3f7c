#pragma once
// The one shared menu that shows an item's context menu: the views implement it and register it with
// ItemsContextShower once. It keeps the entries it shows.

#include "MenuFlyoutItem.h"

#include <QPointF>

#include <memory>

namespace Wavoret::Shared::ViewModel::ContextMenu {

class IContextFlyout {
public:
    virtual ~IContextFlyout() = default;

    virtual void Clear() = 0;
    virtual void Append(std::shared_ptr<MenuFlyoutItem> entry) = 0;
    // At a point in window coordinates.
    virtual void ShowAt(QPointF point) = 0;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
