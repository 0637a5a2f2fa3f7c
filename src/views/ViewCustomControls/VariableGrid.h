#pragma once
// The root of one tile of a tile grid. Once the tile is in a window it finds its surface menu
// ("surfaceMenuControl") and its context-menu area ("contextMenuArea") and hands the menu the
// command module: a menu shown constantly is shown at once; otherwise a mouse entering the tile
// shows it and leaving hides it, while pen and touch never open it. In touch mode (the phone's
// family) the context-menu area is shown instead and the pointer is not followed. Leaving the window
// stops following the pointer.
//
// Used on the user interface thread.

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {
class SurfaceMenuControl;
}

namespace Wavoret::Shared::Views::ViewCustomControls {

class VariableGridView;

class VariableGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The tile's entry.
    Q_PROPERTY(QObject *dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    // The grid the tile lies in, once the tile is in a window; its sizes place the tile.
    Q_PROPERTY(Wavoret::Shared::Views::ViewCustomControls::VariableGridView *gridView READ GridView NOTIFY
                   gridViewChanged)

public:
    explicit VariableGrid(QQuickItem *parent = nullptr);

    static bool IsTouchMode();

    QObject *DataContext() const { return dataContext; }
    void SetDataContext(QObject *value);
    VariableGridView *GridView() const { return gridView; }

Q_SIGNALS:
    void dataContextChanged();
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

    QPointer<QObject> dataContext;
    QPointer<VariableGridView> gridView;
    QPointer<SurfaceMenuControl> surfaceMenuControl;
    QPointer<QQuickItem> contextMenuArea;
    // Taken from the data context when the mouse enters.
    QPointer<QObject> item;
    bool isTouchMode = false;
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
