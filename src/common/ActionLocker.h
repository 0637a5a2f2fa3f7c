#pragma once
// The process-wide flag that makes list input be ignored while a navigation runs; pages clear it
// when they have navigated.

#include <atomic>
#include <mutex>

namespace Wavoret::Common {

class ActionLocker {
public:
    static ActionLocker &Instance();

    void LockActions();
    void UnlockActions();
    // Read without the monitor: a stale answer costs at most one ignored or one extra click.
    bool ActionsAreLocked() const { return actionsAreLocked.load(); }

private:
    ActionLocker() = default;

    std::mutex lockObject;
    std::atomic<bool> actionsAreLocked{false};
};

} // namespace Wavoret::Common
