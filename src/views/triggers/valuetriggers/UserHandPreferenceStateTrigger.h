#pragma once
// Active while HandPreference is the user's: the desktop keeps no hand preference, so the user counts
// as right-handed, the default. Decides when made and at each write.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class UserHandPreferenceStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::HandPreference HandPreference READ HandPreference WRITE SetHandPreference)

public:
    explicit UserHandPreferenceStateTrigger(QObject *parent = nullptr) : StateTriggerBase(parent) { UpdateTrigger(); }

    CustomStateTriggers::HandPreference HandPreference() const { return handPreference; }
    void SetHandPreference(CustomStateTriggers::HandPreference newValue)
    {
        handPreference = newValue;
        UpdateTrigger();
    }

private:
    void UpdateTrigger() { SetActive(handPreference == CustomStateTriggers::HandPreference::RightHanded); }

    CustomStateTriggers::HandPreference handPreference = CustomStateTriggers::HandPreference::RightHanded;
};

} // namespace Wavoret::Shared::CustomStateTriggers
