/*
 * Turns one clock reading per call into text.
 */
#include "TimeUtils.h"

#include <QLocale>

namespace Wavoret::Common {

QString TimeUtils::getCurrentZuluTime() const
{
    return QLocale::c().toString(clock().toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString TimeUtils::getCurrentUtcSeconds() const
{
    return QString::number(clock().toSecsSinceEpoch());
}

QString TimeUtils::getCurrentLocalSeconds() const
{
    const QDateTime now = clock();
    // The offset is in seconds: at UTC+2, 1000 becomes 1000 + 7200 = 8200.
    return QString::number(now.toSecsSinceEpoch() + now.offsetFromUtc());
}

} // namespace Wavoret::Common
