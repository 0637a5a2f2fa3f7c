/*
 * Reads durations from numbers or texts into seconds as a double, and writes them out as clock
 * digits. Reading answers nothing for input that does not fit; writing first cuts the duration to
 * whole seconds without a sign, then splits them by remainder and division.
 */
#include "DurationFormat.h"

#include "views/converters/ConverterInput.h"

#include <QRegularExpression>

#include <cmath>

namespace Wavoret::Shared::Converters {

namespace {

constexpr qint64 MINUTE = 60;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

// Whole seconds of the duration's size; fractions are cut off, as the components show them.
qint64 WholeSeconds(double seconds)
{
    const double size = std::trunc(std::fabs(seconds));
    // A size too large for this limit, or one that is not a number, shows as zero instead of
    // reaching the cast.
    return size < 9.0e15 ? static_cast<qint64>(size) : 0;
}

QString TwoDigits(qint64 number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<double> DurationFormat::Seconds(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble()) ? std::optional(value.toDouble()) : std::nullopt;
    case QMetaType::QString:
        return SecondsOfText(value.toString());
    default: {
        const auto number = ConverterInput::Int32(value);
        return number ? std::optional(double(*number)) : std::nullopt;
    }
    }
}

std::optional<double> DurationFormat::SecondsOfText(const QString &text)
{
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (isNumber) {
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(-)?(?:(\d{1,8})\.)?(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,7}))?)?\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Groups that did not take part read as 0, so "02:30" is two hours and thirty minutes, 9000
    // seconds.
    const qint64 hours = match.captured(3).toLongLong();
    const qint64 minutes = match.captured(4).toLongLong();
    const qint64 seconds = match.captured(5).toLongLong();
    // The pattern admits any two digits, so "24:00" is refused only here.
    if (hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    const double fraction = match.hasCaptured(6) ? (QStringLiteral("0.") + match.captured(6)).toDouble() : 0.0;
    const double total =
        double(match.captured(2).toLongLong() * DAY + hours * HOUR + minutes * MINUTE + seconds) + fraction;
    // The sign covers the days and the fraction too: "-1.02:03:04.5" gives -93784.5.
    return match.hasCaptured(1) ? -total : total;
}

QString DurationFormat::HoursMinutesSeconds(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    // For 93784 seconds the day's remainder is 7384, which gives "02:03:04".
    return TwoDigits(whole % DAY / HOUR) + u':' + TwoDigits(whole % HOUR / MINUTE) + u':' + TwoDigits(whole % MINUTE);
}

QString DurationFormat::MinutesSeconds(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    // 3725 seconds give "02:05", as the full hour drops out.
    return TwoDigits(whole % HOUR / MINUTE) + u':' + TwoDigits(whole % MINUTE);
}

} // namespace Wavoret::Shared::Converters
