/*
 * Sets and clears one shared atomic flag; the mutex orders the writers, while readers load the
 * flag without it.
 */
#include "ActionLocker.h"

namespace Wavoret::Common {

ActionLocker &ActionLocker::Instance()
{
    static ActionLocker instance;
    return instance;
}

void ActionLocker::LockActions()
{
    std::lock_guard lk(lockObject);
    actionsAreLocked = true;
}

void ActionLocker::UnlockActions()
{
    std::lock_guard lk(lockObject);
    actionsAreLocked = false;
}

} // namespace Wavoret::Common
