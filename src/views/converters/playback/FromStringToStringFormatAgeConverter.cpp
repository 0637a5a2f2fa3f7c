/*
 * Parses a text as a whole number of seconds and leaves the layout to
 * DurationFormat::MinutesSeconds.
 */
#include "FromStringToStringFormatAgeConverter.h"

#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromStringToStringFormatAgeConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Text)) {
        return {};
    }
    const QString text = ConverterInput::Text(value).value_or(QString());
    // Answered before the parse, because toInt fails on an empty text and that would be reported
    // as an error.
    if (text.isEmpty()) {
        return QString();
    }
    bool isNumber = false;
    const qint32 seconds = text.toInt(&isNumber);
    // "90" passes; "abc", "1.5" or a number beyond 32 bits fails, is reported and answers "not
    // set" instead of the empty text.
    if (!isNumber) {
        Report("Convert", QStringLiteral("no number of seconds: ") + text);
        return {};
    }
    return DurationFormat::MinutesSeconds(seconds);
}

} // namespace Wavoret::Shared::Converters::Playback
