#pragma once
// Runs a function on the main (user interface) thread's event loop at normal priority and lets the
// caller await its result; the caller resumes in its own context afterwards. As with PoolWork::Run,
// name a capturing closure before awaiting it (g++ 12 destroys temporaries in co_await twice).

#include "DispatchedCall.h"

#include <QCoro/QCoroTask>

namespace Wavoret::Common {

class UiDispatcher {
public:
    template<typename F, typename R = std::invoke_result_t<F>>
    static QCoro::Task<R> Run(F fn)
    {
        if constexpr (std::is_void_v<R>) {
            co_await DispatchedCall<void>(ResumeContext::MainLoop(), std::move(fn));
        } else {
            co_return co_await DispatchedCall<R>(ResumeContext::MainLoop(), std::move(fn));
        }
    }
};

} // namespace Wavoret::Common
