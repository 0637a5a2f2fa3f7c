/*
 * Passes a flag through as it was read.
 */
#include "ListVisibilityConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant ListVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto visible = Read(value, ConverterInput::Boolean);
    // Tests whether a flag was read, not its value: false answers false, not "not set".
    return visible ? QVariant(*visible) : QVariant();
}

} // namespace Wavoret::Shared::Converters::Recording
