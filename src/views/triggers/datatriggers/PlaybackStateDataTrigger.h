#pragma once
// Active while a bound player state equals the trigger's state; both start STOPPED (200).

#include "DataTrigger.h"

#include "model/enums/DirectoryEnums.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class PlaybackStateDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<PlaybackStateDataTrigger, Wavoret::Common::ShadowPlayerState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Wavoret::Common::ShadowPlayerState DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowPlayerState TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(Wavoret::Common::ShadowPlayerState dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowPlayerState triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit PlaybackStateDataTrigger(QObject *parent = nullptr) : DataTrigger(Wavoret::Common::ShadowPlayerState::STOPPED, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
