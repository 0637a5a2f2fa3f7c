/*
 * Reads the value through DurationFormat::Seconds, then lets DurationFormat::HoursMinutesSeconds
 * write the text.
 */
#include "FromTimeSpanToStringConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromTimeSpanToStringConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto seconds = Read(value, DurationFormat::Seconds);
    // A duration of 0 seconds is still formatted; only a failed read answers "not set".
    return seconds ? DurationFormat::HoursMinutesSeconds(*seconds) : QVariant();
}

} // namespace Wavoret::Shared::Converters::Playback
