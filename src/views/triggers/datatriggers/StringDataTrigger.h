#pragma once
// Active while a bound text equals the trigger's text, case and all; both start "3".

#include "DataTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class StringDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<StringDataTrigger, QString> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(QString TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(QString dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(QString triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit StringDataTrigger(QObject *parent = nullptr) : DataTrigger(QStringLiteral("3"), parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
