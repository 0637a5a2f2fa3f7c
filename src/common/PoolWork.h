#pragma once
// Work on the thread pool: awaited (Run), or started for nobody to await (Start, StartTask), in
// which case a failure goes to a reporter instead of being lost.
//
// g++ 12 destroys a temporary inside a co_await expression twice: name a capturing closure before
// awaiting it (auto work = [s] {...}; co_await PoolWork::Run(std::move(work));).

#include "DispatchedCall.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Common {

class PoolWork {
public:
    using FailureReporter = std::function<void(const QString &work, const QString &error)>;

    template<typename F, typename R = std::invoke_result_t<F>>
    static QCoro::Task<R> Run(F fn)
    {
        if constexpr (std::is_void_v<R>) {
            co_await DispatchedCall<void>(ResumeContext::Pool(), std::move(fn));
        } else {
            co_return co_await DispatchedCall<R>(ResumeContext::Pool(), std::move(fn));
        }
    }

    // A plain function run on a pool thread.
    static void Start(const QString &name, std::function<void()> work, FailureReporter onFailure = {});
    // An asynchronous operation started on a pool thread; its continuations run where it awaits.
    static void StartTask(const QString &name, std::function<QCoro::Task<>()> work, FailureReporter onFailure = {});

    // The process-wide reporter used when a call names none.
    static void SetFailureReporter(FailureReporter reporter);

private:
    static FailureReporter ReporterOr(FailureReporter onFailure);
};

} // namespace Wavoret::Common
