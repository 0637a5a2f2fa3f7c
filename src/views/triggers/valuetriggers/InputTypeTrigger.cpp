/*
 * Listens to the target item through an event filter and, at each press, maps the sending device
 * to a pointer kind that is compared with the wanted one.
 */
#include "InputTypeTrigger.h"

#include <QPointerEvent>

namespace Wavoret::Shared::CustomStateTriggers {

void InputTypeTrigger::SetTargetElement(QQuickItem *newValue)
{
    // The old item must lose the filter first, or its presses would go on deciding.
    if (targetElement) {
        targetElement->removeEventFilter(this);
    }
    targetElement = newValue;
    if (targetElement) {
        targetElement->installEventFilter(this);
    }
}

PointerDeviceType InputTypeTrigger::Of(const QInputDevice *device)
{
    // A press without a device counts as a mouse press.
    switch (device != nullptr ? device->type() : QInputDevice::DeviceType::Mouse) {
    case QInputDevice::DeviceType::TouchScreen:
        return PointerDeviceType::Touch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return PointerDeviceType::Pen;
    default:
        return PointerDeviceType::Mouse;
    }
}

bool InputTypeTrigger::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::TabletPress) {
        // The cast holds because mouse, touch and tablet events all derive from QPointerEvent.
        SetActive(Of(static_cast<QPointerEvent *>(event)->device()) == pointerType);
    }
    return StateTriggerBase::eventFilter(watched, event);
}

} // namespace Wavoret::Shared::CustomStateTriggers
