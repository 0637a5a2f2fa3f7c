// The service's time forms from an injected clock, whatever the user's locale.

#include "common/TimeUtils.h"

#include <QLocale>

#include <gtest/gtest.h>

using Wavoret::Common::TimeUtils;

namespace {

QDateTime At(const char *iso, int offsetSeconds = 0)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    t.setOffsetFromUtc(offsetSeconds);
    return t;
}

TEST(TimeUtilsTest, ServiceTimesAcrossTheDay)
{
    // Digits and separators must not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const struct {
        QDateTime now;
        const char *zulu;
        const char *utcSeconds;
        const char *localSeconds;
    } cases[] = {
        {At("2017-05-09T00:30:00.005"), "2017-05-09 00:30:00.005Z", "1494289800", "1494289800"},
        {At("2017-05-09T12:03:07.250"), "2017-05-09 12:03:07.250Z", "1494331387", "1494331387"},
        {At("2017-05-09T23:59:59.999"), "2017-05-09 23:59:59.999Z", "1494374399", "1494374399"},
        // 01:30 on the local clock two hours ahead of UTC is 23:30 of the day before in UTC.
        {At("2017-05-10T01:30:00.000", 7200), "2017-05-09 23:30:00.000Z", "1494372600", "1494379800"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zulu);
        const TimeUtils time([&c] { return c.now; });
        EXPECT_EQ(time.getCurrentZuluTime(), QString::fromLatin1(c.zulu));
        EXPECT_EQ(time.getCurrentUtcSeconds(), QString::fromLatin1(c.utcSeconds));
        EXPECT_EQ(time.getCurrentLocalSeconds(), QString::fromLatin1(c.localSeconds));
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace
