#pragma once
// The answer to the window's back request, by the page in front: the dashboard leaves it to the
// window, the debug page returns to the settings, the registration page to the sign-in, and the
// other pages to the dashboard.
//
// Used on the user interface thread.

#include "SystemNavigationManager.h"

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
class WavoretViewModel;
}
namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}

namespace Wavoret::Shared::ViewModel::PlatformBehaviors {

class BackButtonHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // Takes the root view model's frame navigator and navigation module and starts answering the
    // window's back requests. Every start activates it again; a request still reaches it once.
    void ActivateComponent(WavoretViewModel &vm);

    // Nothing before the activation, on the dashboard, or for a request that is already handled;
    // otherwise the request is marked handled before anything else happens.
    void BackButtonHandler_BackRequested(SystemNavigationManager::BackRequestedEventArgs *e);

private:
    void NavigateTo(Common::FrameName page);

    WavoretViewModel *wavoretViewModel = nullptr;
    FrameNavigatorViewModel *frameNavigator = nullptr;
    Modules::Navigation::NavigationControllerModule *navigationController = nullptr;
};

} // namespace Wavoret::Shared::ViewModel::PlatformBehaviors
