/*
 * Checks an asynchronous lock from coroutines on the main event loop and from pool threads.
 * Coroutines queue on the lock, and the tests look at who enters, in what order, and whether the
 * lock is free afterwards. Occupancy records overlap between holders, All gathers started tasks
 * into one, and RunTask drives the result to its end. Manual stands in where a test must destroy a
 * coroutine while it still waits, so those tests destroy the handles themselves.
 */
#include "common/AsyncLock.h"
#include "common/PoolWork.h"

#include "TaskRunner.h"

#include <QCoro/QCoroTimer>
#include <QThread>

#include <atomic>
#include <stdexcept>

using namespace Wavoret::Common;
using namespace Wavoret::Testing;

namespace {

// Counts how many holders are inside at once and keeps the highest count seen. A lock that
// excludes properly leaves most at 1. Both counters are atomic because pool threads use them too,
// and because they must stay correct even when the lock does not.
struct Occupancy {
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    void Enter()
    {
        const int now = ++inside;
        int seen = most.load();
        // Raises most to now unless it is already as high. A failed exchange reloads seen, so if
        // now is 2 and another thread has meanwhile stored 3, the loop ends and leaves the 3
        // alone.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }
    void Leave() { --inside; }
};

// Takes its arguments by reference, so the lock, the counters and the vector must outlive the
// coroutine.
QCoro::Task<> Contender(AsyncLock &lock, Occupancy &occ, std::vector<int> &order, int id)
{
    auto guard = co_await lock.Lock();
    occ.Enter();
    order.push_back(id);
    // Suspends while still holding the guard, which gives the other contenders a chance to enter
    // if the lock would let them.
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    occ.Leave();
}

// Owns the tasks through its by-value parameter, so they live until the last one is done. QCoro
// tasks start when they are created, so awaiting them one after another only collects them and
// does not make them run in turn.
QCoro::Task<> All(std::vector<QCoro::Task<>> tasks)
{
    for (auto &t : tasks) {
        co_await t;
    }
}

} // namespace

TEST(AsyncLock, ContendersEnterInArrivalOrderOneAtATime)
{
    AsyncLock lock;
    Occupancy occ;
    std::vector<int> order;
    std::vector<QCoro::Task<>> tasks;
    for (int i = 0; i < 4; ++i) {
        // The call itself runs the coroutine up to its first suspension, so the contenders reach
        // the lock in the order of their ids.
        tasks.push_back(Contender(lock, occ, order, i));
    }
    ASSERT_TRUE(RunTask(All(std::move(tasks))));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(occ.most.load(), 1);
    EXPECT_FALSE(lock.IsLocked());
}

// Every way out of the guarded block releases the lock.
TEST(AsyncLock, GuardReleasesOnEveryExitPath)
{
    enum class Exit { Normal, EarlyReturn, Exception, AfterAwait };
    for (Exit exit : {Exit::Normal, Exit::EarlyReturn, Exit::Exception, Exit::AfterAwait}) {
        AsyncLock lock;
        // The closure holds the reference to the lock, and the coroutine reads it through the
        // closure. The lambda must therefore stay alive until the task has finished, which it does
        // as a local of the loop body.
        auto holder = [&lock](Exit how) -> QCoro::Task<int> {
            auto guard = co_await lock.Lock();
            if (how == Exit::AfterAwait) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            }
            if (how == Exit::EarlyReturn) {
                co_return 1;
            }
            if (how == Exit::Exception) {
                throw std::runtime_error("inside the lock");
            }
            co_return 2;
        };
        // Reads the lock state only after holder has ended and its locals are gone. The exception
        // is caught here so that the Exception path reaches the same check as the others.
        auto run = [&]() -> QCoro::Task<bool> {
            try {
                co_await holder(exit);
            } catch (const std::runtime_error &) {
            }
            co_return lock.IsLocked();
        };
        auto stillLocked = RunTask(run());
        ASSERT_TRUE(stillLocked.has_value());
        EXPECT_FALSE(*stillLocked) << "exit path " << static_cast<int>(exit);
    }
}

TEST(AsyncLock, HolderAwaitingATimerDoesNotBlockTheLoop)
{
    AsyncLock lock;
    bool secondRan = false;
    auto first = [&]() -> QCoro::Task<> {
        auto guard = co_await lock.Lock();
        co_await QCoro::sleepFor(std::chrono::milliseconds(30));
    };
    auto second = [&]() -> QCoro::Task<> {
        auto guard = co_await lock.Lock();
        secondRan = true;
    };
    std::vector<QCoro::Task<>> tasks;
    tasks.push_back(first());
    tasks.push_back(second());
    // The second task has already started, so a false here shows that it is queued behind the
    // first, which sleeps while holding the lock.
    EXPECT_FALSE(secondRan);
    // If waiting for the lock blocked the thread, the 30 ms timer could not fire and the first
    // task would never release it.
    ASSERT_TRUE(RunTask(All(std::move(tasks)), std::chrono::seconds(5)));
    EXPECT_TRUE(secondRan);
}

namespace {

// A coroutine that we can destroy while it is suspended, which QCoro's tasks never allow.
struct Manual {
    // The body starts at once and runs to its first wait. The final suspension keeps the frame
    // after the body ends, so a handle may be destroyed both while waiting and after finishing.
    struct promise_type {
        Manual get_return_object() { return Manual{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    // A plain handle with no destructor behind it: whoever creates a Manual must call destroy
    // exactly once.
    std::coroutine_handle<promise_type> handle;
};

Manual Waiting(AsyncLock &lock, bool &entered)
{
    auto guard = co_await lock.Lock();
    entered = true;
}

} // namespace

TEST(AsyncLock, DestroyedWaiterLeavesTheQueue)
{
    AsyncLock lock;
    bool holderDone = false;
    bool destroyedEntered = false;
    bool laterEntered = false;

    auto scenario = [&]() -> QCoro::Task<> {
        auto guard = co_await lock.Lock();
        Manual doomed = Waiting(lock, destroyedEntered);  // queued behind us
        Manual later = Waiting(lock, laterEntered);
        // Destroying the frame runs the destructors of what it holds, the pending wait included.
        // The waiter has to leave the queue at that point, or the Unlock below would pick a frame
        // that no longer exists.
        doomed.handle.destroy();
        guard.Unlock();
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        holderDone = true;
        // By now this coroutine has entered, released its guard and stopped at its final
        // suspension; only the frame is left to free.
        later.handle.destroy();
    };
    ASSERT_TRUE(RunTask(scenario()));
    EXPECT_TRUE(holderDone);
    EXPECT_FALSE(destroyedEntered);
    EXPECT_TRUE(laterEntered);
    EXPECT_FALSE(lock.IsLocked());
}

// Differs from the test above in the order of Unlock and destroy: here the waiter has already been
// given the lock. Its destruction has to pass the lock on, or later would never enter and the lock
// would stay taken.
TEST(AsyncLock, WaiterDestroyedAfterHandOverPassesTheLockOn)
{
    AsyncLock lock;
    bool doomedEntered = false;
    bool laterEntered = false;
    auto scenario = [&]() -> QCoro::Task<> {
        auto guard = co_await lock.Lock();
        Manual doomed = Waiting(lock, doomedEntered);
        Manual later = Waiting(lock, laterEntered);
        guard.Unlock();              // hands the lock to doomed; its resumption is only posted
        doomed.handle.destroy();     // ... and it dies before it runs
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        later.handle.destroy();
    };
    ASSERT_TRUE(RunTask(scenario()));
    EXPECT_FALSE(doomedEntered);
    EXPECT_TRUE(laterEntered);
    EXPECT_FALSE(lock.IsLocked());
}

namespace {
// A coroutine's locals live in its heap frame; the stack is what an ordinary call sees.
[[gnu::noinline]] std::uintptr_t StackDepth()
{
    // Being a real, non-inlined call, its frame lies next to its caller's, so the address shows
    // how deep the stack is at that moment.
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}
} // namespace

// Each hand-over is posted, so thousands of waiters resume at the same stack depth.
TEST(AsyncLock, LongQueueDoesNotDeepenTheStack)
{
    AsyncLock lock;
    constexpr int count = 5000;
    std::vector<std::uintptr_t> depths;
    depths.reserve(count);
    auto waiter = [&]() -> QCoro::Task<> {
        auto guard = co_await lock.Lock();
        depths.push_back(StackDepth());
    };
    auto scenario = [&]() -> QCoro::Task<> {
        std::vector<QCoro::Task<>> tasks;
        {
            // Held while the waiters are started, so that the whole queue builds up first. The
            // inner scope must close before All is awaited; otherwise the waiters would need a
            // lock that this coroutine keeps while waiting for them.
            auto guard = co_await lock.Lock();
            for (int i = 0; i < count; ++i) {
                tasks.push_back(waiter());
            }
        }
        co_await All(std::move(tasks));
    };
    ASSERT_TRUE(RunTask(scenario()));
    ASSERT_EQ(depths.size(), static_cast<size_t>(count));
    const auto [lo, hi] = std::minmax_element(depths.begin(), depths.end());
    // Spread over 5000 waiters, 64 KiB is about 13 bytes each, far less than a stack frame, so
    // nested resumptions would exceed the limit.
    EXPECT_LT(*hi - *lo, 64u * 1024u);
}

TEST(AsyncLock, PoolThreadsShareTheLock)
{
    AsyncLock lock;
    Occupancy occ;
    int counter = 0;  // guarded only by the lock
    std::atomic<int> finished{0};
    std::atomic<int> resumedOnMain{0};
    constexpr int workers = 8;
    constexpr int rounds = 50;
    for (int w = 0; w < workers; ++w) {
        PoolWork::StartTask(QStringLiteral("contender"), [&]() -> QCoro::Task<> {
            for (int r = 0; r < rounds; ++r) {
                auto guard = co_await lock.Lock();
                // A waiter may be released by another thread, but it must still resume in the pool
                // and not on the main thread.
                if (ResumeContext::OnMainThread()) {
                    ++resumedOnMain;
                }
                occ.Enter();
                // The increment is split into a read, a yield and a write, so that two overlapping
                // holders would lose an update and the sum would fall short of 8 * 50 = 400.
                const int seen = counter;
                QThread::yieldCurrentThread();
                counter = seen + 1;
                occ.Leave();
            }
            ++finished;
        });
    }
    // The coroutines use the locals of this test by reference, so it has to wait for the last of
    // them before it reads the results and returns.
    ASSERT_TRUE(WaitUntil([&] { return finished.load() == workers; }));
    EXPECT_EQ(counter, workers * rounds);
    EXPECT_EQ(occ.most.load(), 1);
    EXPECT_EQ(resumedOnMain.load(), 0);
}
