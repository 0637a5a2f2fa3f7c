/*
 * Turns a flag into one of two header brushes.
 */
#include "FromSourcePresentsToTabColorConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant FromSourcePresentsToTabColorConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto present = Read(value, ConverterInput::Boolean);
    // This tests whether a flag was read, not the flag itself: false goes on to the inactive
    // brush.
    if (!present) {
        return {};
    }
    return Resource(*present ? QStringLiteral("Brush_Pivot_ActiveHeader_Background")
                             : QStringLiteral("Brush_Pivot_InactiveHeader_Background"));
}

} // namespace Wavoret::Shared::Converters::General
