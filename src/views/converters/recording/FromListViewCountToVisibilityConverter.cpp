/*
 * Turns an item count into a flag that is true from one item on.
 */
#include "FromListViewCountToVisibilityConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant FromListViewCountToVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto count = ConverterInput::Int32(value);
    // Without a number, as with 0 or a negative one, the answer is false.
    return count && *count > 0;
}

} // namespace Wavoret::Shared::Converters::Recording
