#pragma once
// The root of one tile of a tile grid, whose markup hands it the tile's surface menu. Once the tile
// is in a window, a menu shown constantly is shown at once; otherwise a mouse entering the tile shows
// it and leaving hides it, while pen and touch never open it. In touch mode (the phone's family) the
// context-menu area shows instead and the pointer is not followed. Leaving the window stops
// following the pointer.
//
// Used on the user interface thread.

#include "model/base/BroadcastBaseItem.h"
#include "views/CustomUIControls/SurfaceMenuControl.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::ViewCustomControls {

class VariableGridView;

class VariableGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The tile's entry.
    Q_PROPERTY(Wavoret::Types::Base::BroadcastBaseItem *dataContext READ DataContext WRITE SetDataContext NOTIFY
                   dataContextChanged)
    // The tile's surface menu, if it has one.
    Q_PROPERTY(Wavoret::Shared::Views::SurfaceMenuControl *surfaceMenu READ SurfaceMenu WRITE SetSurfaceMenu NOTIFY
                   surfaceMenuChanged)
    // The tile's context-menu area shows: in touch mode, once the tile is in a window.
    Q_PROPERTY(bool contextMenuAreaVisible READ ContextMenuAreaVisible NOTIFY contextMenuAreaVisibleChanged)
    // The grid the tile lies in, once the tile is in a window; its sizes place the tile.
    Q_PROPERTY(Wavoret::Shared::Views::ViewCustomControls::VariableGridView *gridView READ GridView NOTIFY
                   gridViewChanged)

public:
    explicit VariableGrid(QQuickItem *parent = nullptr);

    static bool IsTouchMode();

    Types::Base::BroadcastBaseItem *DataContext() const { return dataContext; }
    void SetDataContext(Types::Base::BroadcastBaseItem *value);
    SurfaceMenuControl *SurfaceMenu() const { return surfaceMenu; }
    void SetSurfaceMenu(SurfaceMenuControl *value);
    bool ContextMenuAreaVisible() const { return contextMenuAreaVisible; }
    VariableGridView *GridView() const { return gridView; }

Q_SIGNALS:
    void dataContextChanged();
    void surfaceMenuChanged();
    void contextMenuAreaVisibleChanged();
    void gridViewChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void VariableGrid_Loaded();
    void VariableGrid_Unloaded();
    bool FollowsPointer() const;

    QPointer<Types::Base::BroadcastBaseItem> dataContext;
    QPointer<SurfaceMenuControl> surfaceMenu;
    QPointer<VariableGridView> gridView;
    // Taken from the data context when the mouse enters.
    QPointer<Types::Base::BroadcastBaseItem> item;
    bool isTouchMode = false;
    bool contextMenuAreaVisible = false;
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
