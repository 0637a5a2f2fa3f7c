#pragma once
// A test program that has finished its tests but does not end within a while is stuck in its teardown
// (a thread that is never joined, a child that is never reaped). Rather than leave the caller waiting
// until its own timeout, it says which threads are where and ends as failed.

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace Wavoret::Testing {

inline void StartExitWatchdog(std::chrono::seconds grace = std::chrono::seconds(30))
{
    std::thread([grace] {
        std::this_thread::sleep_for(grace);
        std::fprintf(stderr, "test program: still running %lld s after its tests ended; its threads:\n",
                     static_cast<long long>(grace.count()));
        const QString tasks = QStringLiteral("/proc/self/task");
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const auto read = [&](const char *name) {
                QFile file(tasks + '/' + task + '/' + QLatin1String(name));
                return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
            };
            std::fprintf(stderr, "  %s %s waits in %s, children [%s]\n%s\n", qPrintable(task),
                         read("comm").constData(), read("wchan").constData(), read("children").constData(),
                         read("stack").constData());
        }
        std::fflush(stderr);
        _exit(4);
    }).detach();
}

} // namespace Wavoret::Testing
