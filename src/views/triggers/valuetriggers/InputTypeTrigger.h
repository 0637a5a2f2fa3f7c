#pragma once
// Active while the last press that TargetElement received came from a device of PointerType (a pen
// by default). An item receives presses only where it takes them (a mouse area, a control).

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class InputTypeTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::PointerDeviceType PointerType READ PointerType WRITE SetPointerType)
    Q_PROPERTY(QQuickItem *TargetElement READ TargetElement WRITE SetTargetElement)

public:
    using StateTriggerBase::StateTriggerBase;

    PointerDeviceType PointerType() const { return pointerType; }
    void SetPointerType(PointerDeviceType newValue) { pointerType = newValue; }
    QQuickItem *TargetElement() const { return targetElement; }
    void SetTargetElement(QQuickItem *newValue);

    static PointerDeviceType Of(const QInputDevice *device);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PointerDeviceType pointerType = PointerDeviceType::Pen;
    QPointer<QQuickItem> targetElement;
};

} // namespace Wavoret::Shared::CustomStateTriggers
