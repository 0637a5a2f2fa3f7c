#pragma once
// Active while InteractionMode is the window's: a desktop window has no touch mode, so it is always
// Mouse (the default), and no resize can change that. Decides when made and at each write.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class UserInteractionModeTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::UserInteractionMode InteractionMode READ InteractionMode WRITE SetInteractionMode)

public:
    explicit UserInteractionModeTrigger(QObject *parent = nullptr) : StateTriggerBase(parent) { UpdateTrigger(); }

    UserInteractionMode InteractionMode() const { return interactionMode; }
    void SetInteractionMode(UserInteractionMode newValue)
    {
        interactionMode = newValue;
        UpdateTrigger();
    }

private:
    void UpdateTrigger() { SetActive(interactionMode == UserInteractionMode::Mouse); }

    UserInteractionMode interactionMode = UserInteractionMode::Mouse;
};

} // namespace Wavoret::Shared::CustomStateTriggers
