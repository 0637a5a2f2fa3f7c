/*
 * Parses the text as ISO 8601, then as RFC 2822 if that fails, and formats its local time; text in
 * neither form is reported.
 */
#include "FromStringToSpecialStringTimeFormatConverter.h"

#include <QDateTime>
#include <QLocale>

namespace Wavoret::Shared::Converters::Playback {

QVariant FromStringToSpecialStringTimeFormatConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Text)) {
        return {};
    }
    const QString text = ConverterInput::Text(value).value_or(QString());
    if (text.isEmpty()) {
        return QString();
    }
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        time = QDateTime::fromString(text, Qt::RFC2822Date);
    }
    if (!time.isValid()) {
        Report("Convert", QStringLiteral("no date and time: ") + text);
        return {};
    }
    // The C locale keeps AM and PM the same in every user language. AP makes hh a 12-hour field,
    // so 15:05 becomes "03:05 PM".
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("hh:mm AP"));
}

} // namespace Wavoret::Shared::Converters::Playback
