/*
 * Takes the application from a loaded page to a session and a first page, and repeats that on
 * later events. FirstStart, StartWavoret and RestartForInternetStatus each take the start lock and
 * then call RunStart, which must not take it itself. RunStart settles the working mode first:
 * offline it activates the modules on an empty session and opens the dashboard, online it goes on
 * to notifications, client information and the page choice. The loaded flag keeps connector events
 * out until FirstStart has begun.
 */
#include "StartSequence.h"

#include "api/requests/Connector.h"
#include "api/user/UserAPI.h"
#include "common/HouseKeeper.h"
#include "common/Localization.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/notification/NotificationModule.h"

namespace Wavoret::Shared::ViewModel {

using Api::Requests::Connector;
using Common::AppStartTrigger;
using Common::AppWorkingMode;
using Common::FrameName;
using Common::HouseKeeper;
using Common::Localization;
using Common::Logs::ImprovedLogger;
using Common::Settings::LocalSettings;

namespace {

// So that no start goes unrecorded.
void Report(const QString &shortText, const QString &fullText)
{
    ImprovedLogger::Instance().AddToLogOrPrint({shortText, fullText});
}

} // namespace

StartSequence::StartSequence(WavoretViewModel &viewModel, IStartPage &page) : viewModel(viewModel), page(page) {}

QCoro::Task<> StartSequence::FirstStart()
{
    if (loaded) {
        co_return;
    }
    // Set before the first suspension, so a second call during the start returns at once and
    // connector events from now on queue at the lock.
    loaded = true;
    HouseKeeper::SetApplicationStatus(Common::AppStatus::STARTING);
    {
        const auto guard = co_await startLock.Lock();
        Model::ActivePageKeeper::Instance().set_ActivePage(FrameName::MAIN);
        page.ActivateNavigation();
        // RunStart directly: StartWavoret would wait for the lock already held here.
        co_await RunStart(AppStartTrigger::DEFAULT, true, QString(), QString(), FrameName::NONE);
    }
    HouseKeeper::SetApplicationStatus(Common::AppStatus::STARTED);
}

QCoro::Task<bool> StartSequence::StartWavoret(AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                                              QString password, FrameName desiredPage)
{
    const auto guard = co_await startLock.Lock();
    co_return co_await RunStart(appStartTrigger, loggingIn, std::move(username), std::move(password), desiredPage);
}

QCoro::Task<bool> StartSequence::RunStart(AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                                          QString password, FrameName desiredPage)
{
    auto &session = *viewModel.SessionController();

    // UNKNOWN means here that nothing has failed. Without a connection no session is tried; with
    // one, a failed session counts as a server problem.
    AppWorkingMode offline = AppWorkingMode::UNKNOWN;
    if (!Connector::IsInternetConnectionActive()) {
        offline = AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS;
    } else if (!co_await session.InitializeNewSession(username, password, loggingIn)) {
        offline = AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS;
    }
    if (offline != AppWorkingMode::UNKNOWN) {
        // The mode is stored first, as ReportStart reads it back. The desired page and the launch
        // parameters are left alone on this path.
        HouseKeeper::SetApplicationWorkingMode(offline);
        session.SetEmptySession();
        co_await viewModel.ActivateModules(appStartTrigger);
        viewModel.PaneShell()->MoveToOfflineMode();
        page.NavigateContentFrame(FrameName::DASHBOARD);
        ReportStart(appStartTrigger);
        co_return false;
    }

    HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
    viewModel.PaneShell()->MoveToOnlineMode();
    // DEFAULT and INTERNET activate the modules each time; another trigger, such as REDISCOVERY,
    // does so only if no start has yet, and then resets the controllers.
    if (appStartTrigger == AppStartTrigger::DEFAULT || appStartTrigger == AppStartTrigger::INTERNET) {
        co_await viewModel.ActivateModules(appStartTrigger);
    } else {
        if (!viewModel.IsStarted()) {
            co_await viewModel.ActivateModules(appStartTrigger);
        }
        co_await viewModel.ControllersController()->SetControllersToZeroState();
    }
    Modules::Notification::NotificationModule::Instance().ActivateModule(page.NotificationsHolder(), &viewModel);
    page.OnOnlineModulesActivated();

    // Two changes in a row, so that the sign-in display sees one whatever the state was.
    session.set_UserName(LocalSettings::UserName());
    session.set_SignedIn(!session.SignedIn());
    session.set_SignedIn(LocalSettings::IsSignedin());

    co_await SendClientInfo();

    // For a page outside these branches the dashboard opens, unless launch parameters were used up
    // and the frame already shows a page.
    if (desiredPage == FrameName::SIGNIN) {
        if (!page.IsShowing(FrameName::SIGNIN)) {
            page.NavigateContentFrame(FrameName::SIGNIN);
        }
    } else if (desiredPage == FrameName::PROFILE || desiredPage == FrameName::DEBUG) {
        // After a sign-in without success the frame stays as it is and the user is told; the
        // result is still true, since a session is open.
        if (session.SignInResultType() != Common::SignInTypeResult::SIGN_IN_USER_SUCCESS) {
            co_await page.PromptMessage(QStringLiteral(""),
                                        Localization::GetString(QStringLiteral("error_wrongCredentials")));
        } else if (!page.IsShowing(desiredPage)) {
            page.NavigateContentFrame(desiredPage);
        }
    } else if (!co_await ActivateLaunchParameters() || page.IsShowing(FrameName::NONE)) {
        // Also when the tile's item could not be shown at the first start: an empty window shows nothing.
        page.NavigateContentFrame(FrameName::DASHBOARD);
    }
    ReportStart(appStartTrigger);
    co_return true;
}

void StartSequence::ReportStart(AppStartTrigger appStartTrigger) const
{
    Report(page.PageName() + QStringLiteral(" : StartWavoret"),
           QStringLiteral("trigger %1 : working mode %2")
               .arg(int(appStartTrigger))
               .arg(int(HouseKeeper::ApplicationWorkingMode())));
}

void StartSequence::SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters)
{
    launchParameters = std::move(newLaunchParameters);
}

QCoro::Task<bool> StartSequence::ActivateLaunchParameters()
{
    const auto &session = *viewModel.SessionController();
    // Tested left to right, so the null checks come before the dereferences. A false result keeps
    // the parameters for a later start.
    if (!launchParameters || HouseKeeper::ApplicationWorkingMode() != AppWorkingMode::ONLINE ||
        !session.SessionData() || !session.SessionData()->isSessionReal() || launchParameters->TileId().isEmpty() ||
        launchParameters->Arguments().isEmpty()) {
        co_return false;
    }
    // The station and podcast pages, and the look-up of their items, are still to come: the tile's
    // item is dropped like one that cannot be found.
    Report(page.PageName() + QStringLiteral(" : ActivateLaunchParameters : the item is not shown"),
           launchParameters->Arguments() + QLatin1Char(' ') + launchParameters->TileId());
    launchParameters.reset();
    co_return true;
}

QCoro::Task<> StartSequence::SendClientInfo()
{
    auto &session = *viewModel.SessionController();
    const auto &servers = session.DiscoveredServers();
    const QString server = servers && servers->server() && !servers->server()->isEmpty() ? servers->server()->first()
                                                                                         : QString();
    session.set_DialogInfo(co_await Api::User::UserAPI().SendClientInfo(server, session.SessionData()->session_id()));
    // Without an answer the platforms button keeps its visibility and no footer dialog opens, yet
    // the page is still told below.
    if (const auto &info = session.DialogInfo()) {
        SetPlatformsButtonVisible(info->AppAdInfo() && info->AppAdInfo()->IsAdInfoPresents());
        const Common::DeviceFamily family = LocalSettings::DeviceFamily();
        if (info->FooterInfo() &&
            (family == Common::DeviceFamily::DESKTOP || family == Common::DeviceFamily::TABLET ||
             family == Common::DeviceFamily::SURFACEHUB)) {
            page.ShowFooterDialog(session, info, family);
        }
    }
    page.OnClientInfoSent();
}

void StartSequence::SetPlatformsButtonVisible(bool visible)
{
    platformsButtonVisible = visible;
    // Raised after the field is written, so a handler reads the new value, and also when nothing
    // changed.
    Q_EMIT IsPlatformsButtonVisibleChanged();
}

void StartSequence::Connector_OnInternetStatusWasChanged(bool isInternetConnectionActive)
{
    if (loaded) {
        // A QCoro task runs without being awaited, so the restart goes on after this returns.
        RestartForInternetStatus(isInternetConnectionActive);
    }
}

QCoro::Task<> StartSequence::RestartForInternetStatus(bool isInternetConnectionActive)
{
    const auto guard = co_await startLock.Lock();
    // Read under the lock. If the connection drops and returns during another start, two restarts
    // wait; the first may already leave the mode ONLINE, and the second then does nothing.
    const AppWorkingMode mode = HouseKeeper::ApplicationWorkingMode();
    // Offline for server problems is left out: the connection was there when the session failed,
    // so its return changes nothing.
    const bool regained = isInternetConnectionActive && (mode == AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS ||
                                                         mode == AppWorkingMode::UNKNOWN);
    const bool lost = !isInternetConnectionActive && mode == AppWorkingMode::ONLINE;
    if (!regained && !lost) {
        co_return;
    }
    co_await viewModel.StopActivity();
    co_await RunStart(AppStartTrigger::INTERNET, true, QString(), QString(), FrameName::NONE);
}

void StartSequence::Connector_OnConnectorFoundTheRediscoveryCommand()
{
    if (loaded) {
        // Waits its turn at the lock, but unlike a connectivity change it starts whatever the
        // working mode is by then.
        StartWavoret(AppStartTrigger::REDISCOVERY, true, QString(), QString(), FrameName::NONE);
    }
}

} // namespace Wavoret::Shared::ViewModel
