#include "App.h"

#include "CleanExitMarker.h"
#include "LaunchArguments.h"
#include "LinkLauncher.h"
#include "LogoImageProvider.h"
#include "MainPageBase.h"
#include "api/broadcast/DirectoryAddress.h"
#include "common/Core.h"
#include "common/FolderWorker.h"
#include "common/HouseKeeper.h"
#include "common/IWavoretClient.h"
#include "common/Localization.h"
#include "common/PoolWork.h"
#include "common/ResumeContext.h"
#include "common/SkinHelper.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "modules/settings/SettingsInitializer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <exception>

namespace Wavoret::Shared::Views {

using Common::AppLifeCircleState;
using Common::DeviceFamily;
using Common::HouseKeeper;
using Common::Logs::ImprovedLogger;
using Common::Settings::LocalSettings;
using Types::LivingItems::LaunchParameters;

namespace {

// The values of the controls style's Universal.Light and Universal.Dark.
constexpr int UNIVERSAL_LIGHT = 0;
constexpr int UNIVERSAL_DARK = 1;

const QString LOG_TYPE = QStringLiteral("log");

// Not awaited: nothing waits for the person to close the message.
QCoro::Task<> TellClient(Common::IWavoretClient *client, QString title, QString message)
{
    try {
        co_await client->PromptMessage(title, message);
    } catch (const std::exception &e) {
        ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("App : TellAboutKeptRecordings : EXCEPTION "), QString::fromUtf8(e.what())});
    }
}

// The window at the wanted size or smaller, its frame inside the part of its screen that panels leave free.
void FitToScreen(QWindow &window, QSize wanted)
{
    const QRect area = window.screen()->availableGeometry();
    const QMargins frame = window.frameMargins();
    const QSize size = wanted.boundedTo(area.size().shrunkBy(frame));
    window.resize(size);
    const QSize framed = size.grownBy(frame);
    window.setFramePosition(area.topLeft() + QPoint(area.width() - framed.width(), area.height() - framed.height()) / 2);
}

} // namespace

void App::UseIconTheme()
{
    // Icons by name come from the desktop's theme, else from the one scripts/setup installs. Without
    // a desktop (offscreen, a bare window manager) Qt looks for themes nowhere.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                                   QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"), QStandardPaths::LocateDirectory));
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
}

App::App(QQmlEngine &engine, MainPageCreator createMainPage, QObject *parent)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("App.qml")), parent), createMainPage(std::move(createMainPage))
{
    // Before anything reads the theme setting: its first value is the skins list's default.
    SkinHelper::ConnectThemeSettingDefault();
    UseIconTheme();
    // Relative picture paths of the service's answers are on the server its session talks to.
    LogoImageProvider::Install(engine, [app = QPointer<App>(this)] {
        const auto *page = app ? dynamic_cast<const MainPageBase *>(app->mainPage.get()) : nullptr;
        const auto *session = page ? page->ViewModel()->SessionController() : nullptr;
        const QString server = session ? Api::Broadcast::DirectoryAddress::FirstServer(session->DiscoveredServers())
                                       : QString();
        return server.isEmpty() ? QString() : QStringLiteral("https://") + server;
    });
    const bool light =
        SkinHelper::GetApplicationTheme(SkinHelper::GetSkin(LocalSettings::AppThemeStyle())) == ApplicationTheme::Light;
    requestedTheme = light ? UNIVERSAL_LIGHT : UNIVERSAL_DARK;
    InitializeComponent();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &App::OnApplicationStateChanged);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &App::OnExiting);
}

App::~App() = default;

QQuickWindow *App::Window() const
{
    return qobject_cast<QQuickWindow *>(Root());
}

QCoro::Task<> App::OnLaunched(LaunchActivatedEventArgs e)
{
    const auto guard = co_await semaphoreSlimObject.Lock();
    co_await RunLaunchSteps(std::move(e), QStringLiteral("OnLaunched"));
}

QCoro::Task<> App::OnActivated(ActivatedEventArgs args)
{
    const auto guard = co_await semaphoreSlimObject.Lock();
    if (!appLaunched) {
        co_await RunLaunchSteps({}, QStringLiteral("OnActivated"));
    }
    if (args.FromNotification) {
        Report(QStringLiteral("App tries to open the OnActivated link = ") + args.Link);
        if (!args.Link.isEmpty()) {
            LinkLauncher::LaunchUri(QUrl(args.Link));
        }
    }
}

QCoro::Task<> App::RunLaunchSteps(LaunchActivatedEventArgs e, QString operation)
{
    // A failed step must not end the process nor keep the start lock: the next launch or activation
    // runs the steps again.
    try {
        co_await SetDefaultSettings();
        co_await Start(std::move(e));
        co_await SetupNotifications();
        appLaunched = true;
    } catch (const std::exception &error) {
        Report(QStringLiteral("App : %1 : Error").arg(operation), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Report(QStringLiteral("App : %1 : Error").arg(operation), QStringLiteral("unknown exception"));
    }
}

QCoro::Task<> App::SetDefaultSettings()
{
    if (appLaunched) {
        co_return;
    }
    // The initializer logs its own failures; none of them ends the launch.
    const SettingsInitializer initializer;
    co_await initializer.InitializeDefaultSettings();
    co_await initializer.InitializeDefaultFiles();
    SetDeviceFamilyType();
    // No crash reports are collected, so no crash-report kit is started.
    ClearTemporaryFiles();
}

void App::SetDeviceFamilyType()
{
    // Linux names no device family: a family stored in the settings forces its layout (the console's,
    // the phone's); anything else is the desktop.
    if (LocalSettings::DeviceFamily() == DeviceFamily::UNKNOWN) {
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    }
}

void App::ClearTemporaryFiles()
{
    auto work = [app = QPointer<App>(this)]() -> QCoro::Task<> {
        QStringList kept;
        co_await Common::FolderWorker().CleanTemporaryFiles(&kept);
        if (!kept.isEmpty()) {
            Common::ResumeContext::MainLoop().Post([app, kept] {
                if (app) {
                    app->keptRecordings += kept;
                    app->TellAboutKeptRecordings();
                }
            });
        }
    };
    Common::PoolWork::StartTask(QStringLiteral("App : ClearTemporaryFiles"), std::move(work));
}

void App::TellAboutKeptRecordings()
{
    Common::IWavoretClient *client = Common::Core::WavoretClient();
    if (keptRecordings.isEmpty() || !mainPage || client == nullptr) {
        return;
    }
    const QString names = keptRecordings.join(u'\n');
    keptRecordings.clear();
    using Common::Localization;
    TellClient(client, Localization::GetString(QStringLiteral("recordingList_KeptAfterInterruption_Title")),
               Localization::GetString(QStringLiteral("recordingList_KeptAfterInterruption_Message")).arg(names));
}

QCoro::Task<> App::Start(LaunchActivatedEventArgs e)
{
    const ApplicationExecutionState executionState = co_await PreviousExecutionState();
    QString problem;
    auto launchParameters = LaunchArguments::ToLaunchParameters(e, &problem);
    co_await StartWithParameters(std::move(launchParameters), executionState);
    // Only now: the log opens on the way.
    if (!problem.isEmpty()) {
        Report(QStringLiteral("App : Start : launch parameters ignored"), problem);
    }
}

QCoro::Task<> App::StartWithParameters(std::shared_ptr<LaunchParameters> launchParameters,
                                       ApplicationExecutionState executionState)
{
    if (!firstStartDone) {
        Common::Core::SetWavoretVersion(QStringLiteral(WAVORET_PACKAGE_VERSION));
        co_await StartLogging(executionState);
        // After the log has opened, so that a skin that fails to load is in it.
        LoadSkinResources();
        firstStartDone = true;
    }
    if (mainPage) {
        mainPage->SetLaunchParameters(std::move(launchParameters), executionState);
        co_await mainPage->ActivateLaunchParameters();
        co_return;
    }
    mainPage = createMainPage(LocalSettings::DeviceFamily(), Engine());
    if (!mainPage) {
        throw std::runtime_error("no main page was created");
    }
    mainPage->SetLaunchParameters(std::move(launchParameters), executionState);
    ShowMainPage();
    TellAboutKeptRecordings();
}

void App::LoadSkinResources()
{
    const QUrl source = SkinHelper::GetResourceDirectory(LocalSettings::AppThemeStyle());
    if (source.isEmpty() || Root() == nullptr) {
        return;
    }
    QQmlComponent component(&Engine(), source);
    QObject *skin = component.isReady() ? component.create() : nullptr;
    if (skin == nullptr) {
        // The built-in look stays.
        Report(QStringLiteral("App : LoadSkinResources : Error"), component.errorString());
        return;
    }
    skin->setParent(Root());
    this->skin = skin;
    Q_EMIT SkinChanged();
}

QCoro::Task<> App::StartLogging(ApplicationExecutionState executionState)
{
    // After a normal end, or none, a new generation begins; the file of a run cut short goes on.
    const bool rotate = executionState == ApplicationExecutionState::NotRunning ||
                        executionState == ApplicationExecutionState::ClosedByUser;
    co_await ImprovedLogger::Instance().OpenLog(true, LOG_TYPE, !rotate);
    Report(QStringLiteral("Application started after ") + ExecutionStateName(executionState));
}

QCoro::Task<ApplicationExecutionState> App::PreviousExecutionState()
{
    if (firstStartDone) {
        co_return ApplicationExecutionState::Running;
    }
    if (!previousRun) {
        const CleanExitMarker marker;
        if (co_await marker.Take()) {
            previousRun = ApplicationExecutionState::ClosedByUser;
        } else {
            // No clean end: a log of an earlier run means that run was cut short; without one there was none.
            const QString folder = co_await Common::FolderWorker().GetFolderForLogging();
            auto hadLog = [folder] { return !folder.isEmpty() && QFile::exists(QDir(folder).filePath("log-1.txt")); };
            previousRun = co_await Common::PoolWork::Run(std::move(hadLog)) ? ApplicationExecutionState::Terminated
                                                                          : ApplicationExecutionState::NotRunning;
        }
    }
    co_return *previousRun;
}

void App::ShowMainPage()
{
    QQuickWindow *window = Window();
    if (window == nullptr) {
        return;
    }
    // Where a family is forced on a desktop, the window takes the size of its screen; no window is
    // larger than the part of the screen that panels leave free.
    QSize size = window->size();
    if (LocalSettings::DeviceFamily() == DeviceFamily::MOBILE) {
        size = QSize(400, 800);
    } else if (LocalSettings::DeviceFamily() == DeviceFamily::XBOX) {
        size = QSize(1920, 1080);
    }
    FitToScreen(*window, size);
    if (QQuickItem *page = mainPage->PageItem()) {
        page->setParentItem(window->contentItem());
        QQmlProperty::write(page, QStringLiteral("anchors.fill"), QVariant::fromValue(window->contentItem()));
    }
    window->show();
    // The frame is known once the window is shown.
    FitToScreen(*window, size);
    window->requestActivate();
}

void App::OnApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationSuspended) {
        if (!appSuspended) {
            OnSuspending();
        }
    } else if (appSuspended) {
        App_Resuming();
    }
    SetBackground(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
}

void App::OnSuspending()
{
    // Nothing is saved or closed: the log stays open.
    appSuspended = true;
}

void App::App_Resuming()
{
    appSuspended = false;
    // Continues the current file; nobody waits for it.
    ImprovedLogger::Instance().OpenLog(true, LOG_TYPE, true);
}

void App::SetBackground(bool background)
{
    const AppLifeCircleState state = background ? AppLifeCircleState::BACKGROUND : AppLifeCircleState::FOREGROUND;
    if (HouseKeeper::ApplicationLifeCircleState() == state) {
        return;
    }
    HouseKeeper::SetApplicationLifeCircleState(state);
    Report(background ? QStringLiteral("App entered background") : QStringLiteral("App leaving background"));
}

void App::OnExiting()
{
    if (!CleanExitMarker().Write()) {
        Report(QStringLiteral("App : OnExiting : Error"), QStringLiteral("no clean-exit marker written"));
    }
}

} // namespace Wavoret::Shared::Views
