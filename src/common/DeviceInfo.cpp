/*
 * Reduces the kernel's version text to a fixed four-number form and supplies the application's
 * name and identifier.
 */
#include "DeviceInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

namespace Wavoret::Common {

QString DeviceInfo::SystemVersion()
{
    return SystemVersionFrom(QSysInfo::kernelVersion());
}

QString DeviceInfo::SystemVersionFrom(const QString &kernelVersion)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList parts;
    // Takes runs of digits wherever they stand and stops at four, so the 64 of "6.1.0-13-amd64" is
    // not reached. The mask keeps the low 16 bits: 70000 becomes 4464.
    for (auto it = number.globalMatch(kernelVersion); it.hasNext() && parts.size() < 4;) {
        // Each part is a 16-bit field, as in the four-part form the service knows.
        parts << QString::number(it.next().captured().toULongLong() & 0xFFFF);
    }
    while (parts.size() < 4) {
        parts << QStringLiteral("0");
    }
    return parts.join(QLatin1Char('.'));
}

QString DeviceInfo::ApplicationName()
{
    return QCoreApplication::applicationName();
}

QString DeviceInfo::AppWinAppId()
{
    return QStringLiteral("");
}

} // namespace Wavoret::Common
