/*
 * Reads the value through DurationFormat::Seconds and hands the number on unformatted.
 */
#include "FromTimeSpanToIntConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromTimeSpanToIntConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto seconds = Read(value, DurationFormat::Seconds);
    // Tests whether a duration was read, not its size, so 0 seconds answers 0.
    return seconds ? QVariant(*seconds) : QVariant();
}

} // namespace Wavoret::Shared::Converters::Playback
