/*
 * Shows a flag directly or inverted, as the parameter says.
 */
#include "FromBollToVisibilityConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant FromBollToVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    const auto flag = Read(value, ConverterInput::Boolean);
    const auto direct = IsDirect(parameter);
    if (!flag || !direct) {
        return {};
    }
    // Equality does the inversion: false without "direct" gives false == false, so visible.
    return *flag == *direct;
}

} // namespace Wavoret::Shared::Converters::General
