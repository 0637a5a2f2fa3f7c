/*
 * Compares the window's visibility with the wanted mode, at each write and whenever the window
 * object reports a change.
 */
#include "FullScreenModeTrigger.h"

#include "views/triggers/TriggerWindow.h"

#include <QQuickWindow>

namespace Wavoret::Shared::CustomStateTriggers {

FullScreenModeTrigger::FullScreenModeTrigger(QObject *parent)
    : StateTriggerBase(parent), window(new Views::Triggers::TriggerWindow(this))
{
    // Attach comes before the connection, so a Changed emitted during Attach does not yet decide.
    window->Attach();
    connect(window, &Views::Triggers::TriggerWindow::Changed, this, &FullScreenModeTrigger::UpdateTrigger);
}

void FullScreenModeTrigger::SetIsFullScreen(bool newValue)
{
    isFullScreen = newValue;
    UpdateTrigger();
}

void FullScreenModeTrigger::UpdateTrigger()
{
    const QQuickWindow *current = window->Window();
    // Without a window the inner test is false, so IsFullScreen false gives active.
    SetActive((current != nullptr && current->visibility() == QWindow::FullScreen) == isFullScreen);
}

} // namespace Wavoret::Shared::CustomStateTriggers
