/*
 * Reduces the primary screen's four directions to landscape or portrait and compares the result
 * with the wanted one, at each write and at each orientation change.
 */
#include "OrientationStateTrigger.h"

#include <QGuiApplication>
#include <QScreen>

namespace Wavoret::Shared::CustomStateTriggers {

OrientationStateTrigger::OrientationStateTrigger(QObject *parent) : StateTriggerBase(parent)
{
    // Without a primary screen at construction there is nothing to connect to, and writes alone
    // decide.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::orientationChanged, this, &OrientationStateTrigger::UpdateTrigger);
    }
}

void OrientationStateTrigger::SetOrientation(Orientations newValue)
{
    orientation = newValue;
    UpdateTrigger();
}

OrientationStateTrigger::Orientations OrientationStateTrigger::Of(Qt::ScreenOrientation screen)
{
    switch (screen) {
    case Qt::LandscapeOrientation:
    case Qt::InvertedLandscapeOrientation:
        return Orientations::Landscape;
    case Qt::PortraitOrientation:
    case Qt::InvertedPortraitOrientation:
        return Orientations::Portrait;
    // Qt::PrimaryOrientation names no direction of its own and ends here.
    default:
        return Orientations::None;
    }
}

void OrientationStateTrigger::UpdateTrigger()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const Orientations current = screen != nullptr ? Of(screen->orientation()) : Orientations::None;
    // Without the first test, an unknown orientation would match the default None and activate the
    // trigger.
    SetActive(current != Orientations::None && current == orientation);
}

} // namespace Wavoret::Shared::CustomStateTriggers
