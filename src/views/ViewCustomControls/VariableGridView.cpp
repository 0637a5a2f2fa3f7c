/*
 * Turns a grouped source into rows of tiles and raises the tiles' input as signals. Width or
 * cell-width changes set the column count, and a changed count or source rebuilds the rows through
 * Relayout. Input handlers take tile coordinates, find the tag under the pointer and pass on
 * window coordinates; taps and clicking keys also go through Select and Click. An event filter on
 * the current window keeps track of whether the last pointer was a mouse, which tiles read when
 * hovered.
 */
#include "VariableGridView.h"

#include "ArtistGridView.h"
#include "VariableGrid.h"

#include "views/triggers/valuetriggers/InputTypeTrigger.h"

#include <QPointerEvent>
#include <QtQml/qqml.h>

#include <cmath>

namespace Wavoret::Shared::Views::ViewCustomControls {

namespace {

constexpr qreal DEFAULT_ITEM_SIZE = 150.0;

bool ClicksTile(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

VariableGridView::VariableGridView(QQuickItem *parent) : VariableGridView(DEFAULT_ITEM_SIZE, DEFAULT_ITEM_SIZE, parent) {}

VariableGridView::VariableGridView(qreal defaultItemWidth, qreal defaultItemHeight, QQuickItem *parent)
    : QQuickItem(parent), itemWidth(defaultItemWidth), itemHeight(defaultItemHeight)
{
}

// Rounds down: 450 / 150 gives 3 columns, 449 gives 2 and 100 gives 0, which TilePacker counts as
// 1. MAX_ROWS_OR_COLUMNS is a fallback against dividing by zero, not a cap: 900 / 150 gives 6.
int VariableGridView::ColumnsFor(qreal width, qreal itemWidth)
{
    return itemWidth > 0 ? static_cast<int>(std::floor(width / itemWidth)) : MAX_ROWS_OR_COLUMNS;
}

// Walks down through childAt, turning position into each child's coordinates, and overwrites the
// result at each tagged level. A tag therefore survives untagged elements below it, such as an
// icon in a tagged button; the result is empty when nothing is tagged.
QString VariableGridView::TagAt(QQuickItem *item, QPointF position)
{
    QString found;
    while (item != nullptr) {
        const QString tag = item->property("tag").toString();
        if (!tag.isEmpty())
            found = tag;
        QQuickItem *child = item->childAt(position.x(), position.y());
        if (child != nullptr)
            position = item->mapToItem(child, position);
        item = child;
    }
    return found;
}

void VariableGridView::SetSource(Model::GroupedCollectionSource *value)
{
    // The old source must be cut off first, or its later changes would still clear the selection
    // and rebuild the rows.
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = value;
    if (source) {
        // Any change of the groups is a new layout; the entries it had may be gone.
        const auto changed = [this] {
            Select(nullptr, {});
            Relayout();
        };
        connect(source, &QAbstractItemModel::modelReset, this, changed);
        connect(source, &QAbstractItemModel::rowsInserted, this, changed);
        connect(source, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(source, &QAbstractItemModel::rowsMoved, this, changed);
        connect(source, &QAbstractItemModel::dataChanged, this, changed);
        connect(source, &QAbstractItemModel::layoutChanged, this, changed);
        // Qt clears QPointers before it emits destroyed, so source is null by then and the rebuild
        // leaves no rows.
        connect(source, &QObject::destroyed, this, changed);
    }
    Select(nullptr, {});
    Relayout();
    Q_EMIT sourceChanged();
}

void VariableGridView::SetItemWidth(qreal value)
{
    itemWidth = value;
    Q_EMIT itemWidthChanged();
    // The columns follow a new cell width too, or the tiles would overflow the width.
    if (width() > 0)
        MyGridViewSizeChanged(width());
}

void VariableGridView::SetItemHeight(qreal value)
{
    // Rows are packed in whole cells, so a new height moves no tile to another cell and needs no
    // Relayout.
    itemHeight = value;
    Q_EMIT itemHeightChanged();
}

void VariableGridView::SetMaxRowsOrColumns(int value)
{
    // Resizing within the same count stops here: with cells of 150, going from a width of 460 to
    // 590 stays at 3 columns and rebuilds nothing.
    if (value == maxRowsOrColumns)
        return;
    maxRowsOrColumns = value;
    Q_EMIT maxRowsOrColumnsChanged();
    Relayout();
}

void VariableGridView::SetItemClickEnabled(bool value)
{
    itemClickEnabled = value;
    Q_EMIT itemClickEnabledChanged();
}

void VariableGridView::SetContextShower(Command::ICommand *value)
{
    if (contextShower == value)
        return;
    contextShower = value;
    Q_EMIT contextShowerChanged();
}

void VariableGridView::MyGridViewSizeChanged(qreal newWidth)
{
    SetMaxRowsOrColumns(ColumnsFor(newWidth, itemWidth));
}

void VariableGridView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        MyGridViewSizeChanged(newGeometry.width());
}

void VariableGridView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = value.window;
    if (watchedWindow)
        watchedWindow->installEventFilter(this);
}

bool VariableGridView::eventFilter(QObject *watched, QEvent *event)
{
    // Hover events are Qt Quick's own, made for whatever pointer moved.
    const QEvent::Type type = event->type();
    if (event->isPointerEvent() && type != QEvent::HoverEnter && type != QEvent::HoverMove && type != QEvent::HoverLeave) {
        pointerIsMouse = CustomStateTriggers::InputTypeTrigger::Of(static_cast<QPointerEvent *>(event)->device()) ==
                         CustomStateTriggers::PointerDeviceType::Mouse;
    }
    // The filter only observes: the base returns false, so the event still reaches the window,
    // after pointerIsMouse is up to date.
    return QQuickItem::eventFilter(watched, event);
}

void VariableGridView::Relayout()
{
    rows.Rebuild(source, maxRowsOrColumns);
}

void VariableGridView::Select(Item *item, QPointF position)
{
    // A second tap on the selected tile raises no selectionChanged; clearing with null raises only
    // selectedItemChanged.
    if (selectedItem == item)
        return;
    selectedItem = item;
    Q_EMIT selectedItemChanged();
    if (item != nullptr)
        Q_EMIT selectionChanged(item, position);
}

void VariableGridView::Click(Item *item, const QString &tag, QPointF position)
{
    if (itemClickEnabled)
        Q_EMIT itemClicked(item, tag, position);
}

void VariableGridView::TileTapped(VariableGrid *tile, QPointF position)
{
    if (tile == nullptr)
        return;
    // Listeners get the signals in this order: selection, tapped, then itemClicked if enabled.
    const QPointF inWindow = tile->mapToScene(position);
    const QString tag = TagAt(tile, position);
    Select(tile->DataContext(), inWindow);
    Q_EMIT tapped(tile->DataContext(), tag, inWindow);
    Click(tile->DataContext(), tag, inWindow);
}

void VariableGridView::TileDoubleTapped(VariableGrid *tile, QPointF position)
{
    if (tile != nullptr)
        Q_EMIT doubleTapped(tile->DataContext(), TagAt(tile, position), tile->mapToScene(position));
}

void VariableGridView::TileRightTapped(VariableGrid *tile, QPointF position)
{
    if (tile != nullptr)
        Q_EMIT rightTapped(tile->DataContext(), TagAt(tile, position), tile->mapToScene(position));
}

void VariableGridView::TileHolding(VariableGrid *tile, QPointF position)
{
    if (tile != nullptr)
        Q_EMIT holding(tile->DataContext(), TagAt(tile, position), tile->mapToScene(position));
}

void VariableGridView::TilePressed()
{
    Q_EMIT pointerPressed();
}

void VariableGridView::TileKeyPressed(int key, VariableGrid *tile)
{
    if (tile == nullptr)
        return;
    const QPointF topLeft = tile->mapToScene(QPointF());
    // keyPressed goes out for every key before any click; a key has no pointer, so the tile's top
    // left corner stands in and the click's tag is empty.
    Q_EMIT keyPressed(key, tile->DataContext(), nullptr, topLeft);
    if (ClicksTile(key)) {
        Select(tile->DataContext(), topLeft);
        Click(tile->DataContext(), QString(), topLeft);
    }
}

bool VariableGridView::FocusFirstTile()
{
    // The focus chain can run on past the grid, so an item outside it counts as having no tile.
    QQuickItem *first = nextItemInFocusChain(true);
    if (first == nullptr || !isAncestorOf(first))
        return false;
    first->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void VariableGridView::HeaderKeyPressed(int key, QQuickItem *header, Group *group)
{
    Q_EMIT keyPressed(key, nullptr, group, header != nullptr ? header->mapToScene(QPointF()) : QPointF());
}

void VariableGridView::HeaderClick(Group *group)
{
    Q_EMIT headerClicked(group);
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
