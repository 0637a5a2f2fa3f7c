/*
 * Queues work on the global thread pool and turns an exception that leaves it into a call of a
 * failure reporter. The reporter is picked while the work is being queued, so a later
 * SetFailureReporter does not change it for work already started.
 */
#include "PoolWork.h"

#include "common/logs/LogCategories.h"

#include <QThreadPool>

#include <mutex>

namespace Wavoret::Common {

namespace {

std::mutex reporterMutex;
PoolWork::FailureReporter processReporter;

QString DescribeCurrentException()
{
    try {
        // Rethrows the exception being handled to learn its type, so this may run only inside a
        // catch block; elsewhere a bare throw terminates the process.
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

// Parameters are taken by value because the frame outlives the pool job that starts it, and a
// coroutine lambda in work needs its closure alive until it ends.
QCoro::Task<> Observe(QString name, std::function<QCoro::Task<>()> work, PoolWork::FailureReporter report)
{
    try {
        co_await work();
    } catch (...) {
        report(name, DescribeCurrentException());
    }
}

} // namespace

void PoolWork::SetFailureReporter(FailureReporter reporter)
{
    std::lock_guard lk(reporterMutex);
    processReporter = std::move(reporter);
}

PoolWork::FailureReporter PoolWork::ReporterOr(FailureReporter onFailure)
{
    if (onFailure) {
        return onFailure;
    }
    std::lock_guard lk(reporterMutex);
    if (processReporter) {
        return processReporter;
    }
    return [](const QString &work, const QString &error) {
        qCWarning(Logs::lcCommon).noquote() << work << ":" << error;
    };
}

void PoolWork::Start(const QString &name, std::function<void()> work, FailureReporter onFailure)
{
    QThreadPool::globalInstance()->start([name, work = std::move(work), report = ReporterOr(std::move(onFailure))] {
        try {
            work();
        } catch (...) {
            report(name, DescribeCurrentException());
        }
    });
}

void PoolWork::StartTask(const QString &name, std::function<QCoro::Task<>()> work, FailureReporter onFailure)
{
    QThreadPool::globalInstance()->start([name, work = std::move(work), report = ReporterOr(std::move(onFailure))] {
        Observe(name, work, report);  // detached: the frame frees itself when the work ends
    });
}

} // namespace Wavoret::Common
