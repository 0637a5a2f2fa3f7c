/*
 * Reads the value as seconds and leaves the layout to DurationFormat.
 */
#include "TimeSpanToStringConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::General {

QVariant TimeSpanToStringConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto seconds = Read(value, DurationFormat::Seconds);
    if (!seconds) {
        return {};
    }
    // A negative duration was still read, so it gives the empty text, not an invalid QVariant; 0
    // is formatted.
    return *seconds < 0 ? QString() : DurationFormat::HoursMinutesSeconds(*seconds);
}

} // namespace Wavoret::Shared::Converters::General
