/*
 * Each write stores one side and then compares both again, so the final state does not depend on
 * which side is written first.
 */
#include "EqualityStateTrigger.h"

#include "ValueComparison.h"

namespace Wavoret::Shared::CustomStateTriggers {

void EqualityStateTrigger::SetValue(QVariant newValue)
{
    value = std::move(newValue);
    UpdateTrigger();
}

void EqualityStateTrigger::SetComparand(QVariant newValue)
{
    comparand = std::move(newValue);
    UpdateTrigger();
}

void EqualityStateTrigger::UpdateTrigger()
{
    SetActive(ValuesEqual(value, comparand) == activeWhenEqual);
}

} // namespace Wavoret::Shared::CustomStateTriggers
