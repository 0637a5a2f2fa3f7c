/*
 * Hands out one process-wide manager and turns a back request into a direct signal.
 */
#include "SystemNavigationManager.h"

namespace Wavoret::Shared::ViewModel::PlatformBehaviors {

SystemNavigationManager &SystemNavigationManager::GetForCurrentView()
{
    static SystemNavigationManager manager;
    return manager;
}

bool SystemNavigationManager::RequestBack()
{
    // It lives on the stack, so a handler must not keep the pointer once the signal returns.
    BackRequestedEventArgs args;
    Q_EMIT BackRequested(&args);
    return args.Handled;
}

} // namespace Wavoret::Shared::ViewModel::PlatformBehaviors
