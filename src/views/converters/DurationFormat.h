#pragma once
// Durations as the converters read and show them. A duration is a number of seconds, or a text of
// the form "[-][d.]hh:mm[:ss[.fffffff]]"; a text that is a plain number is that many seconds.

#include <QString>
#include <QVariant>

#include <optional>

namespace Wavoret::Shared::Converters {

class DurationFormat {
public:
    // Nothing for anything but a number or such a text.
    static std::optional<double> Seconds(const QVariant &value);
    static std::optional<double> SecondsOfText(const QString &text);

    // "hh:mm:ss": the hours, minutes and seconds of the duration; days, fractions and the sign are
    // not shown.
    static QString HoursMinutesSeconds(double seconds);
    // "mm:ss": the minutes and seconds; hours, days, fractions and the sign are not shown.
    static QString MinutesSeconds(double seconds);
};

} // namespace Wavoret::Shared::Converters
