/*
 * Formats a whole number of seconds as minutes and seconds.
 */
#include "AgeConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::General {

QVariant AgeConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto seconds = Read(value, ConverterInput::Int32);
    // The explicit QVariant() keeps unreadable input "not set" instead of showing it as zero time.
    return seconds ? DurationFormat::MinutesSeconds(*seconds) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
