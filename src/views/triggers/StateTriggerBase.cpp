/*
 * Stores the new state before signalling, so handlers that read it see the change.
 */
#include "StateTriggerBase.h"

namespace Wavoret::Shared::Views::Triggers {

void StateTriggerBase::SetActive(bool value)
{
    if (value == active) {
        return;
    }
    active = value;
    emit activeChanged();
}

} // namespace Wavoret::Shared::Views::Triggers
