/*
 * Follows the pointer over one tile to show and hide its surface menu. Loading runs on completion
 * if the tile already has a window, otherwise when it later enters one; it finds the enclosing
 * grid, reads the touch mode and decides whether hover events are accepted at all. The hover
 * handlers rely on that state and on the entry noted when the pointer enters.
 */
#include "VariableGrid.h"

#include "VariableGridView.h"

#include "common/settings/LocalSettings.h"

#include <QHoverEvent>
#include <QPointingDevice>

namespace Wavoret::Shared::Views::ViewCustomControls {

VariableGrid::VariableGrid(QQuickItem *parent) : QQuickItem(parent) {}

bool VariableGrid::IsTouchMode()
{
    return Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::MOBILE;
}

void VariableGrid::SetDataContext(Types::Base::BroadcastBaseItem *value)
{
    dataContext = value;
    Q_EMIT dataContextChanged();
}

void VariableGrid::SetSurfaceMenu(SurfaceMenuControl *value)
{
    surfaceMenu = value;
    Q_EMIT surfaceMenuChanged();
}

void VariableGrid::componentComplete()
{
    QQuickItem::componentComplete();
    if (window() != nullptr)
        VariableGrid_Loaded();
}

void VariableGrid::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Before completion the tile's parts are not all set: completion loads it.
    if (change == ItemSceneChange && isComponentComplete()) {
        if (value.window != nullptr)
            VariableGrid_Loaded();
        else
            VariableGrid_Unloaded();
    }
}

void VariableGrid::VariableGrid_Loaded()
{
    QQuickItem *ancestor = parentItem();
    while (ancestor != nullptr && qobject_cast<VariableGridView *>(ancestor) == nullptr)
        ancestor = ancestor->parentItem();
    // The loop stops only at a VariableGridView or at null, so the static cast holds and gridView
    // is null outside a grid.
    gridView = static_cast<VariableGridView *>(ancestor);
    Q_EMIT gridViewChanged();

    isTouchMode = IsTouchMode();
    // A constantly shown menu needs no pointer, so this path returns before hover events are
    // turned on.
    if (surfaceMenu && surfaceMenu->ShownConstantly()) {
        surfaceMenu->Show();
        return;
    }
    if (isTouchMode && !contextMenuAreaVisible) {
        contextMenuAreaVisible = true;
        Q_EMIT contextMenuAreaVisibleChanged();
    }
    setAcceptHoverEvents(true);
}

void VariableGrid::VariableGrid_Unloaded()
{
    setAcceptHoverEvents(false);
}

bool VariableGrid::FollowsPointer() const
{
    return !isTouchMode && item && surfaceMenu && !surfaceMenu->ShownConstantly();
}

void VariableGrid::hoverEnterEvent(QHoverEvent *event)
{
    if (isTouchMode)
        return;
    // Set before FollowsPointer is asked, since that answers false without an entry; a tile with
    // no data context thus opens no menu.
    item = dataContext;
    const QPointingDevice *device = event->pointingDevice();
    const bool mouse = device != nullptr && device->type() == QInputDevice::DeviceType::Mouse && gridView &&
                       gridView->PointerIsMouse();
    if (FollowsPointer() && mouse)
        surfaceMenu->Show();
}

void VariableGrid::hoverLeaveEvent(QHoverEvent *)
{
    if (FollowsPointer())
        surfaceMenu->Hide();
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
