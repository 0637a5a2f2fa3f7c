#pragma once
// Finding and reaching items of the running application as a person does: the item tree (delegates of
// views have no object parent, only the tree reaches them), a list scrolled as with the wheel until
// an item lies in view, and a mouse click on an item as the window receives it.

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Wavoret::Testing {

inline QList<QQuickItem *> VisualTree(QQuickItem *root)
{
    QList<QQuickItem *> items;
    for (QQuickItem *child : root->childItems())
        items << child << VisualTree(child);
    return items;
}

// The first visible item of that name with a size, or null.
inline QQuickItem *VisibleNamed(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : VisualTree(root)) {
        if (item->objectName() == objectName && item->isVisible() && item->width() > 0 && item->height() > 0)
            return item;
    }
    return nullptr;
}

inline void ScrollIntoView(QQuickItem *item)
{
    QQuickItem *list = item->parentItem();
    while (list != nullptr && list->metaObject()->indexOfProperty("contentY") < 0)
        list = list->parentItem();
    if (list == nullptr)
        return;
    const qreal offset = item->mapToItem(list, QPointF()).y();
    if (offset < 0 || offset + item->height() > list->height())
        list->setProperty("contentY", list->property("contentY").toReal() + offset - 16);
    QTest::qWait(100);
}

// At the item's middle across and a third down (a tile's picture, clear of its buttons); a second
// click makes it a double click.
inline void ClickItem(QQuickWindow *window, QQuickItem *item, bool twice = false)
{
    ScrollIntoView(item);
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 3)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
}

} // namespace Wavoret::Testing
