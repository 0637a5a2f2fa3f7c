/*
 * Passes on the seconds that DurationFormat::Seconds reads.
 */
#include "PositionConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::General {

QVariant PositionConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return 0.0;
    }
    const auto seconds = Read(value, DurationFormat::Seconds);
    // This tests the optional, so a reading of zero seconds is still passed on.
    return seconds ? QVariant(*seconds) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
