/*
 * Races a task against a stop: the task's driver and Raise both try to end the same Race, and the
 * first to set ended under its mutex wins. The signal holds races only weakly; the waiting
 * coroutine and the driver keep them alive.
 */
#include "StopSignal.h"

#include <algorithm>

namespace Wavoret::Common {

StopSignal::StopSignal() : state(std::make_shared<State>()) {}

void StopSignal::Raise()
{
    std::vector<std::weak_ptr<Race>> races;
    {
        std::lock_guard lock(state->mutex);
        state->raised = true;
        // Taken out under the lock but ended after it is released, so the signal's mutex is not
        // held while a race's mutex is taken.
        races.swap(state->races);
    }
    for (const auto &weak : races) {
        if (const auto race = weak.lock()) {
            race->End();
        }
    }
}

bool StopSignal::Raised() const
{
    std::lock_guard lock(state->mutex);
    return state->raised;
}

bool StopSignal::Register(const std::shared_ptr<Race> &race)
{
    std::lock_guard lock(state->mutex);
    if (state->raised) {
        return false;
    }
    // Waits that have ended leave their places behind: drop them as new ones come.
    std::erase_if(state->races, [](const std::weak_ptr<Race> &weak) { return weak.expired(); });
    state->races.push_back(race);
    return true;
}

QCoro::Task<bool> StopSignal::Unless(QCoro::Task<> task)
{
    auto race = std::make_shared<Outcome<bool>>();
    if (Register(race)) {
        DriveVoid(std::move(task), race);
        Waiting waiting{race};
        co_await waiting;
    }
    // No value means the signal came first, giving false; a task's exception is rethrown here.
    co_return race->Take().value_or(false);
}

QCoro::Task<> StopSignal::DriveVoid(QCoro::Task<> task, std::shared_ptr<Outcome<bool>> race)
{
    try {
        co_await task;
        race->Finish(true, nullptr);
    } catch (...) {
        race->Finish(std::nullopt, std::current_exception());
    }
}

void StopSignal::Race::End()
{
    std::coroutine_handle<> handle;
    {
        std::lock_guard lock(mutex);
        if (ended) {
            return;
        }
        handle = EndLocked();
    }
    Resume(handle);
}

std::coroutine_handle<> StopSignal::Race::EndLocked()
{
    ended = true;
    // Emptying waiter hands the handle out once, so the coroutine cannot be resumed twice.
    return std::exchange(waiter, {});
}

void StopSignal::Race::Resume(std::coroutine_handle<> handle)
{
    if (handle) {
        context.Post([handle] { handle.resume(); });
    }
}

bool StopSignal::Waiting::await_suspend(std::coroutine_handle<> handle)
{
    // Test and store share one lock: were the race to end between them, it would find no waiter
    // and the coroutine would sleep forever. Returning false resumes it at once.
    std::lock_guard lock(race->mutex);
    if (race->ended) {
        return false;
    }
    race->waiter = handle;
    race->context = ResumeContext::Current();
    return true;
}

} // namespace Wavoret::Common
