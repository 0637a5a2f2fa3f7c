/*
 * Formats a playback position as hours, minutes and seconds.
 */
#include "CurrentPositionConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::General {

QVariant CurrentPositionConverter::Convert(const QVariant &value, const QVariant &) const
{
    // Absent and unreadable positions part here: the first shows an empty text, the second is
    // logged and answers "not set".
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto seconds = Read(value, DurationFormat::Seconds);
    return seconds ? DurationFormat::HoursMinutesSeconds(*seconds) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
