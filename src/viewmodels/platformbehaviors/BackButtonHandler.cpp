#include "BackButtonHandler.h"

#include "viewmodels/FrameNavigatorViewModel.h"
#include "viewmodels/WavoretViewModel.h"

#include "modules/model/ActivePageKeeper.h"

namespace Wavoret::Shared::ViewModel::PlatformBehaviors {

using Common::FrameName;

void BackButtonHandler::ActivateComponent(WavoretViewModel &vm)
{
    wavoretViewModel = &vm;
    frameNavigator = vm.FrameNavigator();
    navigationController = vm.NavigationController();
    connect(&SystemNavigationManager::GetForCurrentView(), &SystemNavigationManager::BackRequested, this,
            &BackButtonHandler::BackButtonHandler_BackRequested, Qt::UniqueConnection);
}

void BackButtonHandler::BackButtonHandler_BackRequested(SystemNavigationManager::BackRequestedEventArgs *e)
{
    if (navigationController == nullptr)
        return;
    const FrameName page = Model::ActivePageKeeper::Instance().ActivePage();
    // the window's own back action applies
    if (page == FrameName::DASHBOARD)
        return;
    if (e->Handled)
        return;
    e->Handled = true;
    // With the page navigation's back button enabled, the radio and podcast pages will step back in
    // their directories and the single local file page to the recordings; until that view model
    // exists every page steps back as with the button disabled.
    switch (page) {
    case FrameName::DEBUG:
        NavigateTo(FrameName::SETTING);
        break;
    case FrameName::REGISTER:
        NavigateTo(FrameName::SIGNIN);
        break;
    default:
        // the dashboard's grouped source is dropped here too, once the dashboard view model exists
        NavigateTo(FrameName::DASHBOARD);
        break;
    }
}

void BackButtonHandler::NavigateTo(FrameName page)
{
    frameNavigator->NavigateTo(page, NavigationTriple{wavoretViewModel, nullptr, QString()});
}

} // namespace Wavoret::Shared::ViewModel::PlatformBehaviors
