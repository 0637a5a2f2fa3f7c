/*
 * Answers with one value when a number equals either of two configured numbers, and with another
 * when it equals neither.
 */
#include "IntToValueConverterWithParameter.h"

namespace Wavoret::Shared::Converters {

IntToValueConverterWithParameter::IntToValueConverterWithParameter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForEquals(resultDefault), valueForNotEquals(resultDefault)
{
}

QVariant IntToValueConverterWithParameter::Convert(const QVariant &value, const QVariant &) const
{
    const auto number = Read(value, ConverterInput::Int32);
    if (!number) {
        return {};
    }
    // Both rule numbers start at 0, so 0 matches until the markup has changed both.
    return Result(*number == valueForRule1 || *number == valueForRule2 ? valueForEquals : valueForNotEquals);
}

} // namespace Wavoret::Shared::Converters
