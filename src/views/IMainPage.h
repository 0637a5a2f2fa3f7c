#pragma once
// What the application object needs of the main page of a device family: the page fills the window
// and acts on the item that a launch names.

#include "ActivationArguments.h"
#include "model/living/LaunchParameters.h"

#include <QCoro/QCoroTask>

#include <memory>

class QQuickItem;

namespace Wavoret::Shared::Views {

class IMainPage {
public:
    virtual ~IMainPage() = default;

    // The page's loaded markup; null when it failed to load.
    virtual QQuickItem *PageItem() const = 0;
    // Stored before the page starts, or when a later launch names another item.
    virtual void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters,
                                     ApplicationExecutionState executionState) = 0;
    // Shows the item of the stored launch parameters, if any, and forgets them.
    virtual QCoro::Task<bool> ActivateLaunchParameters() = 0;
};

} // namespace Wavoret::Shared::Views
