#pragma once
// Active while a bound flag equals the trigger's flag; both start false.

#include "DataTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class BooleanDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<BooleanDataTrigger, bool> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(bool TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(bool dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(bool triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit BooleanDataTrigger(QObject *parent = nullptr) : DataTrigger(false, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
