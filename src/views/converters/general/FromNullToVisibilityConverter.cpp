/*
 * Compares the value's absence with the direction read from the parameter.
 */
#include "FromNullToVisibilityConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant FromNullToVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    const auto direct = IsDirect(parameter);
    if (!direct) {
        return {};
    }
    // When direct is true, a present value gives false != true, so true.
    return ConverterInput::IsAbsent(value) != *direct;
}

} // namespace Wavoret::Shared::Converters::General
