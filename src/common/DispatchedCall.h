#pragma once
// Awaitable that runs a function in another context (the main loop or the pool) and resumes the
// awaiting coroutine in its own context with the function's result or exception.

#include "ResumeContext.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace Wavoret::Common {

template<typename R>
class DispatchedCall {
public:
    DispatchedCall(ResumeContext target, std::function<R()> fn) : target(target), fn(std::move(fn)) {}
    // Moved only before it is awaited: the posted work refers to this object.
    DispatchedCall(DispatchedCall &&) = default;
    DispatchedCall(const DispatchedCall &) = delete;
    DispatchedCall &operator=(const DispatchedCall &) = delete;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        const ResumeContext back = ResumeContext::Current();
        target.Post([this, handle, back] {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn();
                } else {
                    result.emplace(fn());
                }
            } catch (...) {
                error = std::current_exception();
            }
            if (back.IsCurrent()) {
                handle.resume();
            } else {
                back.Post([handle] { handle.resume(); });
            }
        });
    }

    R await_resume()
    {
        if (error) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<R>) {
            return std::move(*result);
        }
    }

private:
    using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;

    ResumeContext target;
    std::function<R()> fn;
    std::optional<Stored> result;
    std::exception_ptr error;
};

} // namespace Wavoret::Common
