#pragma once
// Where a suspended coroutine goes on: the main thread's event loop when it was suspended on the
// main thread, otherwise a pool thread (pool threads run no event loop that could take a post).

#include <functional>

namespace Wavoret::Common {

class ResumeContext {
public:
    enum class Kind { MainLoop, Pool };

    static ResumeContext Current();
    static ResumeContext MainLoop() { return ResumeContext(Kind::MainLoop); }
    static ResumeContext Pool() { return ResumeContext(Kind::Pool); }
    static bool OnMainThread();

    Kind kind() const { return kindValue; }
    bool IsCurrent() const;

    // Always queued: the caller's stack never grows by the posted work.
    void Post(std::function<void()> work) const;

private:
    explicit ResumeContext(Kind kind) : kindValue(kind) {}
    Kind kindValue;
};

} // namespace Wavoret::Common
