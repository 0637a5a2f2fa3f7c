/*
 * Checks both minimums against the window at every setter call and every Changed; both must hold,
 * and exactly the minimum is enough.
 */
#include "AdaptiveTrigger.h"

#include "views/triggers/TriggerWindow.h"

#include <QQuickWindow>

namespace Wavoret::Shared::CustomStateTriggers {

AdaptiveTrigger::AdaptiveTrigger(QObject *parent) : StateTriggerBase(parent), window(new Views::Triggers::TriggerWindow(this))
{
    window->Attach();
    // Linked after Attach, so the Changed sent there decides nothing.
    connect(window, &Views::Triggers::TriggerWindow::Changed, this, &AdaptiveTrigger::UpdateTrigger);
}

void AdaptiveTrigger::SetMinWindowWidth(double newValue)
{
    minWindowWidth = newValue;
    UpdateTrigger();
}

void AdaptiveTrigger::SetMinWindowHeight(double newValue)
{
    minWindowHeight = newValue;
    UpdateTrigger();
}

void AdaptiveTrigger::UpdateTrigger()
{
    if (const QQuickWindow *current = window->Window()) {
        // With minimums 800 and 600, a window of 800 by 599 is inactive.
        SetActive(current->width() >= minWindowWidth && current->height() >= minWindowHeight);
    }
}

} // namespace Wavoret::Shared::CustomStateTriggers
