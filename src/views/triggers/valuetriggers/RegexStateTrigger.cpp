/*
 * Stores each of the three inputs and then builds the pattern anew and searches the value with it,
 * so the inputs may be written in any order.
 */
#include "RegexStateTrigger.h"

#include "common/logs/ImprovedLogger.h"

namespace Wavoret::Shared::CustomStateTriggers {

void RegexStateTrigger::SetValue(QString newValue)
{
    value = std::move(newValue);
    UpdateTrigger();
}

void RegexStateTrigger::SetExpression(QString newValue)
{
    expression = std::move(newValue);
    UpdateTrigger();
}

void RegexStateTrigger::SetOptions(QRegularExpression::PatternOptions newValue)
{
    options = newValue;
    UpdateTrigger();
}

void RegexStateTrigger::UpdateTrigger()
{
    // An empty but not null value is still matched: the expression ^$ activates the trigger for
    // it.
    if (value.isNull() || expression.isEmpty()) {
        SetActive(false);
        return;
    }
    const QRegularExpression pattern(expression, options);
    if (!pattern.isValid()) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("RegexStateTrigger : UpdateTrigger : invalid expression"),
             expression + QStringLiteral(" : ") + pattern.errorString()});
        SetActive(false);
        return;
    }
    // A match anywhere is enough: b matches abc unless the expression is anchored.
    SetActive(pattern.match(value).hasMatch());
}

} // namespace Wavoret::Shared::CustomStateTriggers
