#pragma once
// Active while IsHosted says what the window is: a window here is never hosted in another
// application, so only NotHosted ever applies. Decides at each write.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class HostedStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(HostedState IsHosted READ IsHosted WRITE SetIsHosted)

public:
    enum class HostedState : qint32 { Unknown = 0, Hosted = 1, NotHosted = 2 };
    Q_ENUM(HostedState)

    using StateTriggerBase::StateTriggerBase;

    HostedState IsHosted() const { return isHosted; }
    void SetIsHosted(HostedState newValue)
    {
        isHosted = newValue;
        SetActive(isHosted == HostedState::NotHosted);
    }

private:
    HostedState isHosted = HostedState::Unknown;
};

} // namespace Wavoret::Shared::CustomStateTriggers
