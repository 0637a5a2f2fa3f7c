#pragma once
// One-at-a-time lock for coroutines, handed out in the order of arrival.
//
//     auto guard = co_await lock.Lock();   // released when guard goes out of scope
//
// A waiter resumes where it waited: one that suspended on the main thread continues on the main
// thread's event loop, one that suspended on a pool thread continues on a pool thread. A free lock
// is taken without suspending. Release hands the lock to the next waiter and posts its resumption,
// so a long queue never deepens the stack. A waiter whose coroutine is destroyed while it waits
// leaves the queue (or passes on the lock it was just given).

#include "ResumeContext.h"

#include <coroutine>
#include <deque>
#include <memory>
#include <mutex>

namespace Wavoret::Common {

class AsyncLock {
    struct State;
    struct Waiter;

public:
    class Guard {
    public:
        Guard() = default;
        Guard(Guard &&other) noexcept : state(std::move(other.state)) {}
        Guard &operator=(Guard &&other) noexcept;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard() { Unlock(); }

        bool OwnsLock() const { return state != nullptr; }
        void Unlock();

    private:
        friend class AsyncLock;
        explicit Guard(std::shared_ptr<State> s) : state(std::move(s)) {}
        std::shared_ptr<State> state;
    };

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        Awaiter(Awaiter &&) = default;
        Awaiter(const Awaiter &) = delete;
        Awaiter &operator=(const Awaiter &) = delete;
        ~Awaiter();

        bool await_ready();
        bool await_suspend(std::coroutine_handle<> handle);
        Guard await_resume();

    private:
        std::shared_ptr<State> state;
        std::shared_ptr<Waiter> waiter;
    };

    AsyncLock();
    AsyncLock(const AsyncLock &) = delete;
    AsyncLock &operator=(const AsyncLock &) = delete;

    Awaiter Lock() { return Awaiter(state); }
    bool IsLocked() const;

private:
    enum class WaiterStage { Queued, Granted, Resumed, Abandoned };

    struct Waiter {
        std::coroutine_handle<> handle;
        ResumeContext context = ResumeContext::Current();
        WaiterStage stage = WaiterStage::Queued;
    };

    struct State : std::enable_shared_from_this<State> {
        std::mutex mutex;
        bool held = false;
        std::deque<std::shared_ptr<Waiter>> queue;

        void Release();
        void Resume(const std::shared_ptr<Waiter> &waiter);
    };

    std::shared_ptr<State> state;
};

} // namespace Wavoret::Common
