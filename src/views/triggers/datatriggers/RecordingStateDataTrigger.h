#pragma once
// Active while a bound recorder state equals the trigger's state; both start STOPPED (300).

#include "DataTrigger.h"

#include "model/enums/DirectoryEnums.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class RecordingStateDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<RecordingStateDataTrigger, Wavoret::Common::ShadowRecorderState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Wavoret::Common::ShadowRecorderState DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowRecorderState TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(Wavoret::Common::ShadowRecorderState dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowRecorderState triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit RecordingStateDataTrigger(QObject *parent = nullptr) : DataTrigger(Wavoret::Common::ShadowRecorderState::STOPPED, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
