#include "WavoretViewModel.h"

#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include "api/requests/Connector.h"
#include "common/Localization.h"

namespace Wavoret::Shared::ViewModel {

using Api::Requests::Connector;

namespace {

// The listing of the page in front after a re-layout; the podcasts' view model joins as it is built.
// The view model is held: an activation may replace it meanwhile.
QCoro::Task<> RefreshPage(Modules::Navigation::NavigationControllerModule *navigation, Common::FrameName page)
{
    if (page == Common::FrameName::DASHBOARD) {
        if (const std::shared_ptr<DashboardNavigationViewModel> dashboard = navigation->DashboardNavigation())
            co_await dashboard->RefreshDashboardPage();
    } else if (page == Common::FrameName::RADIO) {
        if (const std::shared_ptr<RadioNavigationViewModel> radio = navigation->RadioNavigation())
            co_await radio->RefreshRadioPage();
    }
}

} // namespace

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
    Set(playbackController, std::make_unique<PlaybackControllerModule>(), "PlaybackController",
        &WavoretViewModel::PlaybackControllerChanged);
    Set(recorderController, std::make_unique<RecorderControllerModule>(), "RecorderController",
        &WavoretViewModel::RecorderControllerChanged);
    // the downloader module, as it is built
    Set(commandsController, std::make_unique<CommandControllerModule>(), "CommandsController",
        &WavoretViewModel::CommandsControllerChanged);
    Set(sizeController, std::make_unique<SizeControllerModule>(), "SizeController",
        &WavoretViewModel::SizeControllerChanged);
    Set(searchController, std::make_unique<GlobalSearchControllerModule>(), "SearchController",
        &WavoretViewModel::SearchControllerChanged);
    // The page view models put their items into the playback units and play list entries through the
    // playback module, take their column counts and width bands from the size module and show the
    // query of a search answer in the search box.
    NavigationLinks links;
    PlaybackControllerModule *playback = playbackController.get();
    links.SetUnitData = [playback](const auto &singleView, Common::UnitLocation unitLocation) {
        playback->SetUnitData(singleView, unitLocation);
    };
    links.ShowHideFooter = [playback] { playback->ShowHideFooter(); };
    links.PlayRadioItem = [playback](auto item) { return playback->ContextPlayPauseButtonClick(std::move(item)); };
    SizeControllerModule *size = sizeController.get();
    links.GetActualColumnNumber = [size](bool ignoreLayoutRules) {
        return size->GetActualColumnNumber(ignoreLayoutRules);
    };
    links.Ranges = [size] { return size->Ranges(); };
    GlobalSearchControllerModule *search = searchController.get();
    links.ClearSearch = [search] { search->Clear(); };
    links.SpySearchQuery = [search](const QString &query) { search->SetSpySearchQuery(query); };
    size->SetPageRefresh([navigation = navigationController.get()](Common::FrameName page) {
        return RefreshPage(navigation, page);
    });
    navigationController->SetLinks(std::move(links));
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
    playbackController->ActivateModule(sessionController.get(), requestController.get(), controllersController.get(),
                                       frameNavigator.get(), navigationController.get());
    // The player is made anew with each activation.
    if (auto *player = playbackController->Player()) {
        connect(player, &Modules::Playback::IPlayerComponent::OnStationStartFailed, this, [this](const QString &name) {
            messageShowingViewModel->ShowMessage(
                Common::Localization::GetString(QStringLiteral("player_stationNotConnected")).arg(name));
        });
    }
    recorderController->ActivateModule(*controllersController);
    // Here, once it is built: (awaited) the downloader module with the session, request,
    // item-controller and navigation modules and the frame navigator.
    commandsController->ActivateModule(*this);
    // A failure is logged; the pages then keep the sizes they had.
    sizeController->ActivateModule();
    searchController->ActivateModule(*this);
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
