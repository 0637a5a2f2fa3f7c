#pragma once
// Active while a bound number equals the trigger's number; both start 0.

#include "DataTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class IntegerDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<IntegerDataTrigger, qint32> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint32 DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(qint32 TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(qint32 dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(qint32 triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit IntegerDataTrigger(QObject *parent = nullptr) : DataTrigger(0, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
