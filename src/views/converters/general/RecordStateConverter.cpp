/*
 * Compares the value's text with a single state name.
 */
#include "RecordStateConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant RecordStateConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Text)) {
        return {};
    }
    // An optional without text compares unequal, which gives false.
    return ConverterInput::Text(value) == QStringLiteral("recording");
}

} // namespace Wavoret::Shared::Converters::General
