/*
 * Turns date-times into the service's text and back. Both directions share the zero time: an
 * invalid value is written as it, and the parser takes it as the earliest time allowed. Parsing
 * strips the frame, then reads the milliseconds and an optional offset, and gives nothing as soon
 * as one part does not fit.
 */
#include "DateTimeText.h"

#include <QTimeZone>

#include <cstdlib>

namespace Wavoret::Contracts {

namespace {

// 0001-01-01 00:00 and 9999-12-31 23:59:59.999 UTC, the range the service's date-times have; an unset
// date-time stands for the first
constexpr qint64 kZeroDateTimeMs = -62135596800000;
constexpr qint64 kLastDateTimeMs = 253402300799999;
// +1400 is 50400 seconds and still passes; +1401 is refused.
constexpr int kMaxOffsetSeconds = 14 * 3600;

// Moves text past the digits only on success. Comparing with '0' to '9' keeps out the digits of
// other scripts.
bool TakeDigits(QStringView &text, qsizetype count, int &value)
{
    if (text.size() < count)
        return false;
    value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (text[i].unicode() < '0' || text[i].unicode() > '9')
            return false;
        value = value * 10 + (text[i].unicode() - '0');
    }
    text = text.sliced(count);
    return true;
}

} // namespace

QString FormatDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return QStringLiteral("/Date(%1)/").arg(kZeroDateTimeMs);
    QString text = QStringLiteral("/Date(") + QString::number(value.toMSecsSinceEpoch());
    if (value.timeSpec() != Qt::UTC) {
        const int offset = value.offsetFromUtc();
        // An offset of -12600 seconds gives 210 minutes, written as -0330; the sign is added
        // apart, so both divisions work on a positive number.
        const int minutes = std::abs(offset) / 60;
        text += QStringLiteral("%1%2%3")
                    .arg(QChar(offset < 0 ? u'-' : u'+'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text + QStringLiteral(")/");
}

std::optional<QDateTime> ParseDateTime(QStringView text)
{
    QStringView rest = text;
    QStringView close = u")/";
    if (rest.startsWith(u"\\/Date(")) {
        rest = rest.sliced(7);
        // The closing part must match the opening one, so a text escaped at one end only is
        // refused.
        close = u")\\/";
    } else if (rest.startsWith(u"/Date(")) {
        rest = rest.sliced(6);
    } else {
        return std::nullopt;
    }
    if (!rest.endsWith(close))
        return std::nullopt;
    rest.chop(close.size());

    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.sliced(1);
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].unicode() >= '0' && rest[digits].unicode() <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const qint64 magnitude = rest.first(digits).toLongLong(&ok);
    const qint64 ms = negative ? -magnitude : magnitude;
    // toLongLong clears ok when the digits overflow, so an overlong number ends here too.
    if (!ok || ms < kZeroDateTimeMs || ms > kLastDateTimeMs)
        return std::nullopt;
    rest = rest.sliced(digits);

    if (rest.isEmpty())
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    const QChar sign = rest[0];
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    rest = rest.sliced(1);
    int hours = 0;
    int minutes = 0;
    if (!TakeDigits(rest, 2, hours) || !TakeDigits(rest, 2, minutes) || !rest.isEmpty() || minutes > 59)
        return std::nullopt;
    // "+0530" gives (5 * 60 + 30) * 60 = 19800 seconds. The offset does not shift ms, which
    // already counts from UTC.
    const int offset = (hours * 60 + minutes) * 60 * (sign == u'-' ? -1 : 1);
    if (std::abs(offset) > kMaxOffsetSeconds)
        return std::nullopt;
    // a zone of its own rather than Qt::OffsetFromUTC, which turns +0000 into UTC
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(offset));
}

} // namespace Wavoret::Contracts
