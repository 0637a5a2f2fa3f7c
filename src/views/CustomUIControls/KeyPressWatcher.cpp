/*
 * Signals key presses in the window that holds the watched item while the focus is in that item.
 * Setting the item and each change of its window both lead to Watch, which moves the event filter
 * to the right window.
 */
#include "KeyPressWatcher.h"

#include <QEvent>

namespace Wavoret::Shared::Views {

KeyPressWatcher::KeyPressWatcher(QObject *parent) : QObject(parent) {}

void KeyPressWatcher::setItem(QQuickItem *value)
{
    if (value == watched)
        return;
    // Without this, a later window change of the old item would still move the filter.
    if (watched)
        disconnect(watched, nullptr, this, nullptr);
    watched = value;
    Watch(watched ? watched->window() : nullptr);
    if (watched)
        connect(watched, &QQuickItem::windowChanged, this, &KeyPressWatcher::Watch);
    Q_EMIT itemChanged();
}

void KeyPressWatcher::Watch(QQuickWindow *value)
{
    // The window sees a key before the item with the focus does, whatever that item does with it.
    if (window)
        window->removeEventFilter(this);
    window = value;
    if (window)
        window->installEventFilter(this);
}

bool KeyPressWatcher::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && object == window && watched) {
        QQuickItem *focused = window->activeFocusItem();
        if (focused != nullptr && (focused == watched || watched->isAncestorOf(focused)))
            Q_EMIT keyPressed();
    }
    // False lets the key travel on to its item.
    return false;
}

} // namespace Wavoret::Shared::Views
