/*
 * Keeps one process-wide pool of running threads and hands them out under a mutex, growing it on
 * demand and then going round it. The first thread of a pool also registers the routine that
 * empties it at application exit.
 */
#include "StationThreads.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Wavoret::Controller::Stream {

namespace {

struct Threads {
    std::mutex mutex;
    std::vector<std::unique_ptr<QThread>> running;
    size_t next = 0;
};

Threads &All()
{
    static Threads threads;
    return threads;
}

// Runs as the application object goes; a later application starts new threads.
void StopAll()
{
    std::vector<std::unique_ptr<QThread>> stopping;
    {
        std::lock_guard lock(All().mutex);
        // Swapped out under the lock but stopped outside it, so a thread that is just calling
        // Next() can get the mutex and finish instead of blocking the wait below.
        stopping.swap(All().running);
    }
    for (const auto &thread : stopping) {
        thread->quit();
        // A QThread must not be destroyed while it still runs.
        thread->wait();
    }
}

} // namespace

QThread *StationThreads::Next()
{
    Threads &threads = All();
    std::lock_guard lock(threads.mutex);
    // A few stations need no more threads than they are.
    if (threads.running.size() < size_t(std::clamp(QThread::idealThreadCount(), 1, MAX_THREADS))) {
        if (threads.running.empty()) {
            qAddPostRoutine(StopAll);
        }
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("station-read-%1").arg(threads.running.size()));
        thread->start();
        threads.running.push_back(std::move(thread));
        return threads.running.back().get();
    }
    // With four threads, next values 3, 4, 5 pick indexes 3, 0, 1.
    return threads.running[threads.next++ % threads.running.size()].get();
}

} // namespace Wavoret::Controller::Stream
