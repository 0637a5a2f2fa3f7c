// Waits that a stop ends at once: the result when the task comes first, nothing when the signal does,
// and the task left running to its own end.

#include "common/StopSignal.h"

#include "TaskRunner.h"

#include <QCoro/QCoroTimer>
#include <QThreadPool>

#include <atomic>
#include <stdexcept>

using namespace Wavoret::Common;
using namespace Wavoret::Testing;

namespace {

QCoro::Task<int> Answer(std::chrono::milliseconds after, std::shared_ptr<std::atomic<bool>> finished)
{
    co_await QCoro::sleepFor(after);
    *finished = true;
    co_return 42;
}

QCoro::Task<> Quiet(std::chrono::milliseconds after)
{
    co_await QCoro::sleepFor(after);
}

QCoro::Task<int> Failing()
{
    co_await QCoro::sleepFor(1ms);
    throw std::runtime_error("no answer");
}

} // namespace

TEST(StopSignal, TheTaskThatEndsFirstGivesItsResult)
{
    StopSignal signal;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    EXPECT_EQ(RunTask(signal.Unless(Answer(5ms, finished))), std::optional<std::optional<int>>(std::optional<int>(42)));
    EXPECT_EQ(RunTask(signal.Unless(Quiet(5ms))), std::optional<bool>(true));

    auto failing = [&]() -> QCoro::Task<bool> {
        try {
            co_await signal.Unless(Failing());
        } catch (const std::runtime_error &) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_EQ(RunTask(failing()), std::optional<bool>(true));
}

TEST(StopSignal, ARaiseEndsEveryWaitAtOnceAndTheTasksRunOn)
{
    StopSignal signal;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::optional<int>> first;
    std::optional<bool> second;
    auto wait = [&]() -> QCoro::Task<> { first = co_await signal.Unless(Answer(300ms, finished)); };
    auto waitVoid = [&]() -> QCoro::Task<> { second = co_await signal.Unless(Quiet(300ms)); };
    auto a = wait();
    auto b = waitVoid();
    // raised from another thread, as a stop may be
    QThreadPool::globalInstance()->start([&] { signal.Raise(); });
    ASSERT_TRUE(WaitUntil([&] { return first && second; }, 200ms));
    EXPECT_EQ(*first, std::nullopt);
    EXPECT_EQ(*second, false);
    EXPECT_FALSE(finished->load());
    EXPECT_TRUE(WaitUntil([&] { return finished->load(); }, 2s));

    // later waits end at once, whatever the task does
    EXPECT_EQ(RunTask(signal.Unless(Answer(300ms, finished)), 100ms),
              std::optional<std::optional<int>>(std::optional<int>()));
    EXPECT_TRUE(signal.Raised());
}
