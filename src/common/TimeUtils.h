#pragma once
// The times the service receives, all from one clock that tests can replace: report times as
// "yyyy-MM-dd HH:mm:ss.fff" + "Z" in UTC with the 24-hour hour, and whole seconds since 1970 on the
// UTC clock (time-stamp header) or on the local wall clock (cache-busting parameter).

#include <QDateTime>
#include <QString>

#include <functional>

namespace Wavoret::Common {

class TimeUtils {
public:
    // The current moment; its offset from UTC is taken as the local clock's.
    using Clock = std::function<QDateTime()>;

    explicit TimeUtils(Clock clock = &QDateTime::currentDateTime) : clock(std::move(clock)) {}

    QString getCurrentZuluTime() const;
    QString getCurrentUtcSeconds() const;
    QString getCurrentLocalSeconds() const;

private:
    Clock clock;
};

} // namespace Wavoret::Common
