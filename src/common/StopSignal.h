#pragma once
// Lets a stop end a wait at once instead of after the peer answers. A task awaited through Unless()
// yields its result, or nothing when the signal is raised first (or was already raised); the task
// itself runs on to its end with nobody waiting for it, so it must own everything it uses.
//
//     const auto answer = co_await stopping.Unless(Report(reports, text));  // nothing: we were stopped
//
// A waiter resumes where it waited, always through a post.

#include "ResumeContext.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Wavoret::Common {

class StopSignal {
    struct Race;

public:
    StopSignal();
    StopSignal(const StopSignal &) = delete;
    StopSignal &operator=(const StopSignal &) = delete;

    // Any thread: every wait under way ends, and later ones end at once.
    void Raise();
    bool Raised() const;

    template<typename T>
    QCoro::Task<std::optional<T>> Unless(QCoro::Task<T> task)
    {
        auto race = std::make_shared<Outcome<T>>();
        if (Register(race)) {
            Drive(std::move(task), race);
            // Named: g++ 12 destroys a temporary inside a co_await expression twice.
            Waiting waiting{race};
            co_await waiting;
        }
        co_return race->Take();
    }

    // True when the task ended before the signal.
    QCoro::Task<bool> Unless(QCoro::Task<> task);

private:
    // One wait: ended by whichever comes first, the task or the signal.
    struct Race {
        virtual ~Race() = default;
        // Ends the wait without a result (the signal came first) unless it has ended already.
        void End();

        std::mutex mutex;
        bool ended = false;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
        ResumeContext context = ResumeContext::Current();

    protected:
        // Both with mutex held: marks the wait ended and gives the waiter to resume, if any.
        std::coroutine_handle<> EndLocked();
        void Resume(std::coroutine_handle<> handle);
    };

    template<typename T>
    struct Outcome : Race {
        std::optional<T> value;
        // The task's end: kept only when the signal has not come first.
        void Finish(std::optional<T> result, std::exception_ptr failure)
        {
            std::coroutine_handle<> handle;
            {
                std::lock_guard lock(mutex);
                if (ended) {
                    return;
                }
                value = std::move(result);
                error = failure;
                handle = EndLocked();
            }
            Resume(handle);
        }
        std::optional<T> Take()
        {
            std::lock_guard lock(mutex);
            if (error) {
                std::rethrow_exception(error);
            }
            return std::move(value);
        }
    };

    struct Waiting {
        std::shared_ptr<Race> race;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };

    template<typename T>
    static QCoro::Task<> Drive(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> race)
    {
        try {
            std::optional<T> value(co_await task);
            race->Finish(std::move(value), nullptr);
        } catch (...) {
            race->Finish(std::nullopt, std::current_exception());
        }
    }
    static QCoro::Task<> DriveVoid(QCoro::Task<> task, std::shared_ptr<Outcome<bool>> race);

    // False when the signal was raised already: the wait ends at once.
    bool Register(const std::shared_ptr<Race> &race);

    struct State {
        std::mutex mutex;
        bool raised = false;
        std::vector<std::weak_ptr<Race>> races;
    };
    std::shared_ptr<State> state;
};

} // namespace Wavoret::Common
