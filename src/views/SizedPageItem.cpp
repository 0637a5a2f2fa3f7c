/*
 * Passes on the width and height changes of a page's markup item as SizeChanged and reads it
 * through a QPointer, so a deleted item gives an empty name and zero sizes.
 */
#include "SizedPageItem.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views {

SizedPageItem::SizedPageItem(QQuickItem *item, QObject *parent) : ISizedPage(parent), item(item)
{
    if (item != nullptr) {
        connect(item, &QQuickItem::widthChanged, this, &ISizedPage::SizeChanged);
        connect(item, &QQuickItem::heightChanged, this, &ISizedPage::SizeChanged);
    }
}

QString SizedPageItem::Name() const
{
    return item ? item->objectName() : QString();
}

double SizedPageItem::ActualWidth() const
{
    return item ? item->width() : 0;
}

double SizedPageItem::ActualHeight() const
{
    return item ? item->height() : 0;
}

double SizedPageItem::WindowHeight() const
{
    // Also zero while the item is in no window.
    return item && item->window() ? item->window()->height() : 0;
}

} // namespace Wavoret::Shared::Views
