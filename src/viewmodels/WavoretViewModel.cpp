#include "WavoretViewModel.h"

#include "api/requests/Connector.h"

namespace Wavoret::Shared::ViewModel {

using Api::Requests::Connector;

WavoretViewModel::WavoretViewModel()
{
    // In this order: a module may look at those before it when it is created.
    backButtonHandler = std::make_unique<BackButtonHandler>();
    splitViewShell = std::make_unique<SplitViewShell>();
    Set(frameNavigator, std::make_unique<FrameNavigatorViewModel>(), "FrameNavigator",
        &WavoretViewModel::FrameNavigatorChanged);
    messageShowingViewModel = std::make_unique<MessageShowingViewModel>();
    sessionController = std::make_unique<SessionControllerModule>();
    requestController = std::make_unique<RequestControllerModule>();
    Set(controllersController, std::make_unique<ControllersOperationModule>(), "ControllersController",
        &WavoretViewModel::ControllersControllerChanged);
    Set(navigationController, std::make_unique<NavigationControllerModule>(), "NavigationController",
        &WavoretViewModel::NavigationControllerChanged);
    // the playback, recorder, downloader, command, size and search modules, as they are built
}

WavoretViewModel::~WavoretViewModel() = default;

template<class T>
void WavoretViewModel::Set(std::unique_ptr<T> &field, std::unique_ptr<T> value, const char *name,
                           void (WavoretViewModel::*changed)())
{
    field = std::move(value);
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    Q_EMIT(this->*changed)();
}

QCoro::Task<> WavoretViewModel::ActivateModules(Common::AppStartTrigger)
{
    // The request module copies the session module's records, which later sessions change in place.
    requestController->ActivateModule(*sessionController);
    navigationController->ActivateModule(*this);
    controllersController->ActivateModule(*sessionController, *requestController, navigationController.get());
    // Here, once they are built: the playback and recorder modules, then (awaited) the downloader
    // module, each with the session, request, item-controller and navigation modules and the frame
    // navigator; then the command, size and search modules with this view model.
    backButtonHandler->ActivateComponent(*this);
    isStarted = true;
    co_return;
}

QCoro::Task<> WavoretViewModel::StopActivity()
{
    if (!isStarted)
        co_return;
    Connector::SetFreezeStateForRegularRequests(true);
    // The playback stops first through the player component, once the playback module is built.
    co_await controllersController->StopAllControllers();
    Connector::SetFreezeStateForRegularRequests(false);
}

} // namespace Wavoret::Shared::ViewModel
