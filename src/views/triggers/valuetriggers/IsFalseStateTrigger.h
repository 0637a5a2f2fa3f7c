#pragma once
// Active while Value is false; Value starts true, and the trigger decides at each write.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class IsFalseStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool Value READ Value WRITE SetValue)

public:
    using StateTriggerBase::StateTriggerBase;

    bool Value() const { return value; }
    void SetValue(bool newValue)
    {
        value = newValue;
        SetActive(!value);
    }

private:
    bool value = true;
};

} // namespace Wavoret::Shared::CustomStateTriggers
