/*
 * Looks a number up in two lists in turn and answers with the value of the list that holds it.
 */
#include "FromRangeToValueConverter.h"

namespace Wavoret::Shared::Converters {

FromRangeToValueConverter::FromRangeToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForFirstRange(resultDefault),
      valueForSecondRange(resultDefault)
{
}

QVariant FromRangeToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto number = ConverterInput::Int32(value);
    if (!number) {
        return {};
    }
    // The lists hold single numbers, not bounds: {1, 5} does not match 3. A number in both lists
    // gets the first value.
    if (firstRange.contains(*number)) {
        return Result(valueForFirstRange);
    }
    return secondRange.contains(*number) ? Result(valueForSecondRange) : QVariant();
}

} // namespace Wavoret::Shared::Converters
