/*
 * Turns each Changed of its TriggerWindow into a decision: SetTrigger fetches the width and the
 * stored device family, and ActiveAt applies the rule.
 */
#include "WindowSizeTrigger.h"

#include "TriggerWindow.h"
#include "common/settings/LocalSettings.h"

#include <QQuickWindow>

namespace Wavoret::Shared::Views::Triggers {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;

WindowSizeTrigger::WindowSizeTrigger(Rule rule, QObject *parent)
    : StateTriggerBase(parent), rule(rule), window(new TriggerWindow(this))
{
    // Connected before Attach, whose Changed then makes the first decision.
    connect(window, &TriggerWindow::Changed, this, &WindowSizeTrigger::SetTrigger);
    window->Attach();
}

bool WindowSizeTrigger::ActiveAt(double width, DeviceFamily family) const
{
    const bool phone = family == DeviceFamily::MOBILE;
    if (rule.phone) {
        return phone;
    }
    // At 720 the band 548 to 720 is off and 720 to 900 is on.
    return !phone && width >= rule.lower && width < rule.upper;
}

void WindowSizeTrigger::SetTrigger()
{
    const QQuickWindow *current = window->Window();
    if (!rule.phone && current == nullptr) {
        SetActive(false);
        return;
    }
    // The 0 is passed only for a phone rule, which ignores the width.
    SetActive(ActiveAt(current != nullptr ? current->width() : 0, LocalSettings::DeviceFamily()));
}

void WindowSizeTrigger::componentComplete()
{
    window->Attach();
}

} // namespace Wavoret::Shared::Views::Triggers
