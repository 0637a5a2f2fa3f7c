#pragma once
// Active while a bound playback unit's type equals the trigger's type; both start UNKNOWN (0).

#include "DataTrigger.h"

#include "model/enums/ApplicationEnums.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class UnitTypeTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<UnitTypeTrigger, Wavoret::Common::UnitType> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Wavoret::Common::UnitType DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::UnitType TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(Wavoret::Common::UnitType dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::UnitType triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit UnitTypeTrigger(QObject *parent = nullptr) : DataTrigger(Wavoret::Common::UnitType::UNKNOWN, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
