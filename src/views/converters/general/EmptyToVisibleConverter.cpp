/*
 * Tells whether a text has any characters.
 */
#include "EmptyToVisibleConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant EmptyToVisibleConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return false;
    }
    const auto text = Read(value, ConverterInput::Text);
    // Text of spaces alone counts as visible. An unreadable value answers "not set", unlike an
    // absent one.
    return text ? QVariant(!text->isEmpty()) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
