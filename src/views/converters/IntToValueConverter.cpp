/*
 * Compares a number with two configured numbers and answers with the value for the first match, or
 * a third value.
 */
#include "IntToValueConverter.h"

namespace Wavoret::Shared::Converters {

IntToValueConverter::IntToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForIntValue1(resultDefault),
      valueForIntValue2(resultDefault),
      valueForIntValueOther(resultDefault)
{
}

QVariant IntToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto number = Read(value, ConverterInput::Int32);
    if (!number) {
        return {};
    }
    // intValue1 is tested first, so it wins when both numbers are equal, as they are at their
    // starting value 0.
    if (*number == intValue1) {
        return Result(valueForIntValue1);
    }
    return Result(*number == intValue2 ? valueForIntValue2 : valueForIntValueOther);
}

} // namespace Wavoret::Shared::Converters
