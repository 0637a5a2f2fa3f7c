#pragma once
// Awaits an asynchronous operation that must run on the main thread's event loop (network objects
// live there) and resumes the caller in its own context with the result or the exception.
//
//     auto work = [=] { return SendOnMainLoop(...); };   // named first: g++ 12 and co_await temporaries
//     MainLoopTask<HttpResponse> onMain(std::move(work));
//     HttpResponse response = co_await std::move(onMain);

#include "common/ResumeContext.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>

namespace Wavoret::Api::Requests {

template<typename T>
class MainLoopTask {
public:
    explicit MainLoopTask(std::function<QCoro::Task<T>()> work) : work(std::move(work)) {}
    // Moved only before it is awaited: the posted work refers to this object.
    MainLoopTask(MainLoopTask &&) = default;
    MainLoopTask(const MainLoopTask &) = delete;
    MainLoopTask &operator=(const MainLoopTask &) = delete;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        back = Common::ResumeContext::Current();
        Common::ResumeContext::MainLoop().Post([this, handle] { Drive(this, handle); });
    }

    T await_resume()
    {
        if (error) {
            std::rethrow_exception(error);
        }
        return std::move(*result);
    }

private:
    // Started and left alone: its frame frees itself when it ends.
    static QCoro::Task<> Drive(MainLoopTask *self, std::coroutine_handle<> handle)
    {
        try {
            self->result.emplace(co_await self->work());
        } catch (...) {
            self->error = std::current_exception();
        }
        // The awaiting coroutine may destroy *self as soon as it runs again.
        const Common::ResumeContext back = *self->back;
        back.Post([handle] { handle.resume(); });
    }

    std::function<QCoro::Task<T>()> work;
    std::optional<Common::ResumeContext> back;
    std::optional<T> result;
    std::exception_ptr error;
};

} // namespace Wavoret::Api::Requests
