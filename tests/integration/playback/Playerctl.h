#pragma once
// playerctl, as any program on the session bus, against the application's media controls.

#include "TaskRunner.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace Wavoret::Testing {

using namespace std::chrono_literals;

// The bus is answered on this process's event loop: playerctl is never waited for blockingly.
inline QString Playerctl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("-p"), QStringLiteral("wavoret")} + arguments);
    const bool finished = WaitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << "playerctl " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The controls are written from the pool: what a client reads settles a moment later.
inline bool Shows(const QStringList &arguments, const QString &expected)
{
    QString last;
    const bool shown = WaitUntil([&] { return (last = Playerctl(arguments)) == expected; }, 10s);
    EXPECT_TRUE(shown) << arguments.join(QLatin1Char(' ')).toStdString() << " shows \"" << last.toStdString()
                       << "\", not \"" << expected.toStdString() << "\"";
    return shown;
}

} // namespace Wavoret::Testing
