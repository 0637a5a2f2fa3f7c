#pragma once
// The tile grid of the directory pages: a grouped source laid out as group headers and tiles of
// whole cells (itemWidth by itemHeight; a tile spans the cells its template selector gives), as many
// columns as whole cells fit into the grid's width. The markup
// (Views/ViewCustomControls/VariableGridView.qml) makes only the rows in view and forwards the input
// on a tile or header here; the grid raises it with the tile's entry, the tag of the innermost
// tagged element under the pointer and the position in the window, and the markup hands it on to
// the page's list input. A tap selects the tile before it is raised.
//
// Used on the user interface thread.

#include "TileGridRows.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "modules/command/ICommand.h"
#include "modules/model/GroupedCollectionSource.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::ViewCustomControls {

class VariableGrid;

// The markup's VariableGridView.qml extends it under another name.
class VariableGridView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(VariableGridViewBase)
    Q_PROPERTY(Wavoret::Shared::Model::GroupedCollectionSource *source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal itemWidth READ ItemWidth WRITE SetItemWidth NOTIFY itemWidthChanged)
    Q_PROPERTY(qreal itemHeight READ ItemHeight WRITE SetItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(int maxRowsOrColumns READ MaxRowsOrColumns WRITE SetMaxRowsOrColumns NOTIFY maxRowsOrColumnsChanged)
    Q_PROPERTY(bool itemClickEnabled READ ItemClickEnabled WRITE SetItemClickEnabled NOTIFY itemClickEnabledChanged)
    Q_PROPERTY(Wavoret::Types::Base::BroadcastBaseItem *selectedItem READ SelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(Wavoret::Shared::Views::ViewCustomControls::TileGridRows *rows READ Rows CONSTANT)
    // What the tiles' context buttons run.
    Q_PROPERTY(Wavoret::Shared::Command::ICommand *contextShower READ ContextShower WRITE SetContextShower NOTIFY
                   contextShowerChanged)

public:
    using Item = Types::Base::BroadcastBaseItem;
    using Group = Types::Base::BroadcastHomeGroupStructure;

    static constexpr int MAX_ROWS_OR_COLUMNS = 3;

    explicit VariableGridView(QQuickItem *parent = nullptr);

    // The whole cells of itemWidth that fit into width; MAX_ROWS_OR_COLUMNS without a cell width.
    static int ColumnsFor(qreal width, qreal itemWidth);
    // The tag of the innermost element under position (in item's coordinates) that has one.
    static QString TagAt(QQuickItem *item, QPointF position);

    Model::GroupedCollectionSource *Source() const { return source; }
    void SetSource(Model::GroupedCollectionSource *value);
    qreal ItemWidth() const { return itemWidth; }
    void SetItemWidth(qreal value);
    qreal ItemHeight() const { return itemHeight; }
    void SetItemHeight(qreal value);
    int MaxRowsOrColumns() const { return maxRowsOrColumns; }
    void SetMaxRowsOrColumns(int value);
    bool ItemClickEnabled() const { return itemClickEnabled; }
    void SetItemClickEnabled(bool value);
    Item *SelectedItem() const { return selectedItem; }
    TileGridRows *Rows() { return &rows; }
    Command::ICommand *ContextShower() const { return contextShower; }
    void SetContextShower(Command::ICommand *value);

    // Sets the columns for the grid's new width.
    void MyGridViewSizeChanged(qreal newWidth);
    // Whether the window's last pointer input came from a mouse. Qt Quick follows a finger too with
    // hover events of its mouse, so the tiles ask here before they open a menu.
    bool PointerIsMouse() const { return pointerIsMouse; }

    // Input that began on a tile, at position in the tile's coordinates.
    Q_INVOKABLE void TileTapped(Wavoret::Shared::Views::ViewCustomControls::VariableGrid *tile, QPointF position);
    Q_INVOKABLE void TileDoubleTapped(Wavoret::Shared::Views::ViewCustomControls::VariableGrid *tile, QPointF position);
    Q_INVOKABLE void TileRightTapped(Wavoret::Shared::Views::ViewCustomControls::VariableGrid *tile, QPointF position);
    Q_INVOKABLE void TileHolding(Wavoret::Shared::Views::ViewCustomControls::VariableGrid *tile, QPointF position);
    Q_INVOKABLE void TilePressed();
    // A key on the focused tile; Return, Enter and Space also click it.
    Q_INVOKABLE void TileKeyPressed(int key, Wavoret::Shared::Views::ViewCustomControls::VariableGrid *tile);
    // The first tile or header of the focus chain takes the focus; false when the grid has none.
    Q_INVOKABLE bool FocusFirstTile();
    Q_INVOKABLE void HeaderKeyPressed(int key, QQuickItem *header, Wavoret::Types::Base::BroadcastHomeGroupStructure *group);
    Q_INVOKABLE void HeaderClick(Wavoret::Types::Base::BroadcastHomeGroupStructure *group);

Q_SIGNALS:
    void sourceChanged();
    void itemWidthChanged();
    void itemHeightChanged();
    void maxRowsOrColumnsChanged();
    void itemClickEnabledChanged();
    void selectedItemChanged();
    void contextShowerChanged();

    void tapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void doubleTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void rightTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void holding(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void pointerPressed();
    // Only while itemClickEnabled.
    void itemClicked(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void selectionChanged(Wavoret::Types::Base::BroadcastBaseItem *item, QPointF position);
    void keyPressed(int key, Wavoret::Types::Base::BroadcastBaseItem *item,
                    Wavoret::Types::Base::BroadcastHomeGroupStructure *group, QPointF topLeft);
    void headerClicked(Wavoret::Types::Base::BroadcastHomeGroupStructure *group);

protected:
    VariableGridView(qreal defaultItemWidth, qreal defaultItemHeight, QQuickItem *parent);

    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Relayout();
    void Select(Item *item, QPointF position);
    void Click(Item *item, const QString &tag, QPointF position);

    QPointer<Model::GroupedCollectionSource> source;
    qreal itemWidth;
    qreal itemHeight;
    int maxRowsOrColumns = MAX_ROWS_OR_COLUMNS;
    bool itemClickEnabled = false;
    QPointer<Item> selectedItem;
    QPointer<Command::ICommand> contextShower;
    TileGridRows rows;
    QPointer<QQuickWindow> watchedWindow;
    bool pointerIsMouse = true;
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
