/*
 * Compares an item count with a fixed limit.
 */
#include "FromItemsCountInBlockToVisibilityConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant FromItemsCountInBlockToVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto count = ConverterInput::Int32(value);
    // Exactly 150 items stay collapsed, 151 show. No number answers false, not "not set".
    return count && *count > 150;
}

} // namespace Wavoret::Shared::Converters::Recording
