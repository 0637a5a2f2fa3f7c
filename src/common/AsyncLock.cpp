/*
 * Lets coroutines wait for a lock in first-come order without blocking a thread. A free lock is
 * taken at once; otherwise the coroutine queues as a Waiter, and Release hands the lock to the
 * front one, with held staying true so that no newcomer can take it in between. The resumption is
 * posted to the waiter's context, and the stage, kept under the mutex, tells whether the coroutine
 * still exists by then.
 */
#include "AsyncLock.h"

#include <algorithm>

namespace Wavoret::Common {

AsyncLock::AsyncLock() : state(std::make_shared<State>()) {}

bool AsyncLock::IsLocked() const
{
    std::lock_guard lk(state->mutex);
    return state->held;
}

AsyncLock::Guard &AsyncLock::Guard::operator=(Guard &&other) noexcept
{
    if (this != &other) {
        Unlock();
        state = std::move(other.state);
    }
    return *this;
}

void AsyncLock::Guard::Unlock()
{
    // Moving the pointer out leaves the guard empty, so a second Unlock does nothing and the lock
    // is released once.
    if (auto s = std::move(state)) {
        s->Release();
    }
}

bool AsyncLock::Awaiter::await_ready()
{
    std::lock_guard lk(state->mutex);
    if (!state->held) {
        state->held = true;
        return true;
    }
    return false;
}

bool AsyncLock::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    std::lock_guard lk(state->mutex);
    if (!state->held) {  // released between await_ready and now
        state->held = true;
        return false;
    }
    // Made only when the coroutine really queues; a null waiter tells the destructor that there is
    // nothing to undo.
    waiter = std::make_shared<Waiter>();
    waiter->handle = handle;
    state->queue.push_back(waiter);
    return true;
}

AsyncLock::Guard AsyncLock::Awaiter::await_resume()
{
    return Guard(state);
}

AsyncLock::Awaiter::~Awaiter()
{
    if (!waiter) {
        return;
    }
    std::lock_guard lk(state->mutex);
    switch (waiter->stage) {
    case WaiterStage::Queued:
        // The coroutine was destroyed while it waited.
        state->queue.erase(std::remove(state->queue.begin(), state->queue.end(), waiter), state->queue.end());
        break;
    case WaiterStage::Granted:
        // Destroyed after the lock was handed over but before it resumed: the posted resumption
        // passes the lock on.
        waiter->stage = WaiterStage::Abandoned;
        break;
    case WaiterStage::Resumed:
    case WaiterStage::Abandoned:
        break;
    }
}

void AsyncLock::State::Release()
{
    std::shared_ptr<Waiter> next;
    {
        std::lock_guard lk(mutex);
        if (queue.empty()) {
            held = false;
            return;
        }
        next = std::move(queue.front());
        queue.pop_front();
        next->stage = WaiterStage::Granted;  // the lock stays held: ownership moves to next
    }
    auto self = shared_from_this();
    next->context.Post([self, next] { self->Resume(next); });
}

void AsyncLock::State::Resume(const std::shared_ptr<Waiter> &waiter)
{
    bool abandoned = false;
    {
        std::lock_guard lk(mutex);
        abandoned = waiter->stage == WaiterStage::Abandoned;
        if (!abandoned) {
            waiter->stage = WaiterStage::Resumed;
        }
    }
    if (abandoned) {
        Release();
        return;
    }
    // Runs with the mutex released: the awaiter's destructor and a guard's unlock take the same
    // mutex, which is not recursive.
    waiter->handle.resume();
}

} // namespace Wavoret::Common
