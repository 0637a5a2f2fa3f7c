/*
 * Turns a flag into one of two configurable values and back, passing both the outgoing value and
 * the comparison value through the inherited Result.
 */
#include "BoolToValueConverter.h"

namespace Wavoret::Shared::Converters {

BoolToValueConverter::BoolToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForTrue(resultDefault), valueForFalse(resultDefault)
{
}

QVariant BoolToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto flag = Read(value, ConverterInput::Boolean);
    if (!flag) {
        return {};
    }
    return Result(*flag ? valueForTrue : valueForFalse);
}

QVariant BoolToValueConverter::convertBack(const QVariant &value, const QVariant &) const
{
    // Comparing with Result(valueForTrue) matches what Convert hands out for true.
    return !ConverterInput::IsAbsent(value) && value == Result(valueForTrue);
}

} // namespace Wavoret::Shared::Converters
