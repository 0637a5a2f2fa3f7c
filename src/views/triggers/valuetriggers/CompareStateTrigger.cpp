/*
 * Each setter stores its value and decides at once, so setting several in turn can pass through
 * states of a half-filled comparison.
 */
#include "CompareStateTrigger.h"

#include "ValueComparison.h"

namespace Wavoret::Shared::CustomStateTriggers {

void CompareStateTrigger::SetValue(QVariant newValue)
{
    value = std::move(newValue);
    UpdateTrigger();
}

void CompareStateTrigger::SetCompareTo(QVariant newValue)
{
    compareTo = std::move(newValue);
    UpdateTrigger();
}

void CompareStateTrigger::SetComparison(CustomStateTriggers::Comparison newValue)
{
    comparison = newValue;
    UpdateTrigger();
}

void CompareStateTrigger::UpdateTrigger()
{
    // With Equal asked for, an answer of NotComparable leaves it inactive.
    SetActive(CompareValues(value, compareTo, comparison) == comparison);
}

} // namespace Wavoret::Shared::CustomStateTriggers
