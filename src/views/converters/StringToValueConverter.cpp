/*
 * Picks one of two markup-set values by an exact, case-sensitive comparison of the text with
 * stringValue1.
 */
#include "StringToValueConverter.h"

namespace Wavoret::Shared::Converters {

StringToValueConverter::StringToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForStringValue1(resultDefault),
      valueForStringValue2(resultDefault)
{
}

QVariant StringToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto text = Read(value, ConverterInput::Text);
    if (!text) {
        return {};
    }
    // While stringValue1 is unset, an empty text equals it and takes the first value.
    return Result(*text == stringValue1 ? valueForStringValue1 : valueForStringValue2);
}

} // namespace Wavoret::Shared::Converters
