#pragma once
// Active while a bound downloader state equals the trigger's state; both start INACTIVE (400).

#include "DataTrigger.h"

#include "model/enums/DirectoryEnums.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class DownloaderStateDataTrigger : public Wavoret::Shared::CustomStateTriggers::DataTrigger<DownloaderStateDataTrigger, Wavoret::Common::ShadowDownloaderState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Wavoret::Common::ShadowDownloaderState DataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowDownloaderState TriggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)
    // The markup assigns only names that start in lower case.
    Q_PROPERTY(Wavoret::Common::ShadowDownloaderState dataValue READ DataValue WRITE SetDataValue NOTIFY DataValueChanged)
    Q_PROPERTY(Wavoret::Common::ShadowDownloaderState triggerValue READ TriggerValue WRITE SetTriggerValue NOTIFY TriggerValueChanged)

public:
    explicit DownloaderStateDataTrigger(QObject *parent = nullptr) : DataTrigger(Wavoret::Common::ShadowDownloaderState::INACTIVE, parent) {}

signals:
    void DataValueChanged();
    void TriggerValueChanged();
};

} // namespace Wavoret::Shared::CustomStateTriggers
