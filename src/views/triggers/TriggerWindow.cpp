/*
 * Climbs from the trigger's parent to the nearest item or window and relays that window's size and
 * visibility signals as Changed. Attach chooses the holder; each path ends in SetWindow, which
 * holds the links to one window at a time.
 */
#include "TriggerWindow.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views::Triggers {

TriggerWindow::TriggerWindow(QObject *trigger) : QObject(trigger) {}

void TriggerWindow::Attach()
{
    // On a repeated Attach, a former holder could otherwise still set the window.
    disconnect(holderLink);
    for (QObject *up = parent()->parent(); up != nullptr; up = up->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(up)) {
            holderLink = connect(item, &QQuickItem::windowChanged, this, &TriggerWindow::SetWindow);
            SetWindow(item->window());
            return;
        }
        if (auto *holder = qobject_cast<QQuickWindow *>(up)) {
            SetWindow(holder);
            return;
        }
    }
    SetWindow(nullptr);
}

void TriggerWindow::SetWindow(QQuickWindow *newWindow)
{
    for (const auto &link : std::as_const(windowLinks)) {
        disconnect(link);
    }
    windowLinks.clear();
    window = newWindow;
    if (newWindow != nullptr) {
        windowLinks = {connect(newWindow, &QWindow::widthChanged, this, &TriggerWindow::Changed),
                       connect(newWindow, &QWindow::heightChanged, this, &TriggerWindow::Changed),
                       connect(newWindow, &QWindow::visibilityChanged, this, &TriggerWindow::Changed)};
    }
    // Sent for an unchanged or null window too.
    emit Changed();
}

} // namespace Wavoret::Shared::Views::Triggers
