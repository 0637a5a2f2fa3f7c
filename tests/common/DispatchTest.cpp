/*
 * Checks how work moves between the main thread and the pool, and on which side the caller
 * continues afterwards. Calls to the main thread are posted to its event loop, so the tests wait
 * through RunTask or WaitUntil instead of blocking. The later tests cover failures: awaited work
 * throws at its caller, while detached work hands the message to a reporter, either the one passed
 * in or the process-wide one.
 */
#include "common/PoolWork.h"
#include "common/UiDispatcher.h"

#include "TaskRunner.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <stdexcept>

using namespace Wavoret::Common;
using namespace Wavoret::Testing;

TEST(UiDispatcher, RunsOnTheMainThreadAndResumesThePoolCaller)
{
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> callerBackOnPool{false};
    std::atomic<int> result{0};
    std::atomic<bool> done{false};
    PoolWork::StartTask(QStringLiteral("ui call"), [&]() -> QCoro::Task<> {
        result = co_await UiDispatcher::Run([&] {
            ranOnMain = ResumeContext::OnMainThread();
            return 42;
        });
        callerBackOnPool = !ResumeContext::OnMainThread();
        // Set last, so once the main thread sees it the other three values are in place.
        done = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return done.load(); }));
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(callerBackOnPool);
    EXPECT_EQ(result.load(), 42);
}

TEST(UiDispatcher, IsPostedNotRunInline)
{
    bool ran = false;
    auto call = [&]() -> QCoro::Task<bool> {
        // Keeps the call without awaiting it, so that ran can be read before the event loop gets a
        // turn. An inline call would already have set it.
        auto pending = UiDispatcher::Run([&] { ran = true; });
        const bool ranInline = ran;
        co_await pending;
        co_return ranInline;
    };
    auto ranInline = RunTask(call());
    ASSERT_TRUE(ranInline.has_value());
    EXPECT_FALSE(*ranInline);
    EXPECT_TRUE(ran);
}

TEST(PoolWork, RunReturnsTheResultFromAPoolThread)
{
    auto call = []() -> QCoro::Task<std::pair<bool, bool>> {
        // Takes the first reading inside the work and the second after the await, to see both the
        // thread that worked and the thread that the caller came back to.
        const bool workOnMain = co_await PoolWork::Run([] { return ResumeContext::OnMainThread(); });
        co_return std::pair{workOnMain, ResumeContext::OnMainThread()};
    };
    auto where = RunTask(call());
    ASSERT_TRUE(where.has_value());
    EXPECT_FALSE(where->first) << "work ran on the main thread";
    EXPECT_TRUE(where->second) << "the main-thread caller did not resume on the main thread";
}

TEST(PoolWork, RunPassesTheExceptionToTheCaller)
{
    auto call = []() -> QCoro::Task<QString> {
        try {
            // The exception has to come out of the co_await. If it were lost, the coroutine would
            // go on to return an empty string and the comparison would fail.
            co_await PoolWork::Run([]() -> int { throw std::runtime_error("disk gone"); });
        } catch (const std::runtime_error &e) {
            co_return QString::fromUtf8(e.what());
        }
        co_return QString();
    };
    EXPECT_EQ(RunTask(call()).value_or(QString()), QStringLiteral("disk gone"));
}

// Work that nobody awaits still has its failure reported, for plain and asynchronous work.
TEST(PoolWork, DetachedFailuresReachTheReporter)
{
    // Reports can arrive from several pool threads while the main thread polls Count, so both go
    // through the mutex.
    struct Report {
        std::mutex mutex;
        QStringList lines;
        void Add(const QString &w, const QString &e)
        {
            std::lock_guard lk(mutex);
            lines << w + QStringLiteral(": ") + e;
        }
        int Count()
        {
            std::lock_guard lk(mutex);
            return lines.size();
        }
    } report;
    auto reporter = [&](const QString &w, const QString &e) { report.Add(w, e); };

    PoolWork::Start(QStringLiteral("plain"), [] { throw std::runtime_error("boom"); }, reporter);
    PoolWork::StartTask(QStringLiteral("async"), []() -> QCoro::Task<> {
        // Suspends once before throwing, so the failure comes after StartTask's coroutine has been
        // resumed, not during its first run.
        co_await PoolWork::Run([] {});
        throw std::runtime_error("late boom");
    }, reporter);
    // Succeeds, so it must add no line to the report.
    PoolWork::Start(QStringLiteral("fine"), [] {}, reporter);

    ASSERT_TRUE(WaitUntil([&] { return report.Count() == 2; }));
    // Lets the remaining pool work finish, so that lines can be read without the mutex and an
    // unwanted third report would show up.
    QThreadPool::globalInstance()->waitForDone();
    // The two failures may arrive in either order.
    report.lines.sort();
    EXPECT_EQ(report.lines, (QStringList{QStringLiteral("async: late boom"), QStringLiteral("plain: boom")}));
}

TEST(PoolWork, ProcessReporterIsUsedWhenNoneIsGiven)
{
    std::atomic<int> reported{0};
    // The reporter holds a reference to a local and is shared by the whole process, so it must be
    // taken out again before the test ends. That is why the wait below uses EXPECT, which carries
    // on to the reset, and not ASSERT, which would return early.
    PoolWork::SetFailureReporter([&](const QString &, const QString &) { ++reported; });
    // Throws an int, which has no message and does not derive from std::exception, yet must be
    // reported too.
    PoolWork::Start(QStringLiteral("plain"), [] { throw 7; });
    EXPECT_TRUE(WaitUntil([&] { return reported.load() == 1; }));
    PoolWork::SetFailureReporter({});
}
