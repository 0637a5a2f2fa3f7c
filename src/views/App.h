#pragma once
// The application object: turns the program's start and later activations into one start sequence
// (default settings, device family, log, the main page of the device family in the window) and follows
// the application's life cycle. Everything runs on the user interface thread.
//
// Suspend, resume and the background follow Qt's application state: Suspended is a suspension and
// leaving it a resume; Hidden and Suspended are the background, Inactive (a window without focus) and
// Active the foreground. Linux sends no memory-usage events, and nothing here needs an idle media player.

#include "ActivationArguments.h"
#include "IMainPage.h"
#include "MarkupComponent.h"
#include "common/AsyncLock.h"
#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickWindow;

namespace Wavoret::Shared::Views {

class App : public Wavoret::Shared::Views::MarkupComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the program makes it")
    // Universal.Light or Universal.Dark, from the skin, before the window is shown.
    Q_PROPERTY(int RequestedTheme READ RequestedTheme CONSTANT)
    // The resources of a skin that brings its own; null for the built-in light and dark.
    Q_PROPERTY(QObject *Skin READ Skin NOTIFY SkinChanged)

public:
    // The look of every control; it follows the skin's light or dark theme.
    static constexpr const char *CONTROLS_STYLE = "Universal";
    // Icons by their names, also without a desktop; the constructor sets them up.
    static void UseIconTheme();

    // Creates the main page of a device family (MainPageFactory::Create in the program).
    using MainPageCreator = std::function<std::unique_ptr<IMainPage>(Common::DeviceFamily family, QQmlEngine &engine)>;

    App(QQmlEngine &engine, MainPageCreator createMainPage, QObject *parent = nullptr);
    ~App() override;

    // A start of the program. One launch or activation runs at a time; a step that fails is logged
    // and leaves the start to the next launch or activation.
    QCoro::Task<> OnLaunched(LaunchActivatedEventArgs e);
    // Runs the start first when no launch has completed it; then opens the link of a notification.
    QCoro::Task<> OnActivated(ActivatedEventArgs args);

    bool IsLaunched() const { return appLaunched; }
    IMainPage *MainPage() const { return mainPage.get(); }
    QQuickWindow *Window() const;
    int RequestedTheme() const { return requestedTheme; }
    QObject *Skin() const { return skin; }

public slots:
    void OnApplicationStateChanged(Qt::ApplicationState state);

Q_SIGNALS:
    void SkinChanged();

private:
    // The steps of a start; a step that throws is logged and leaves the application not launched.
    QCoro::Task<> RunLaunchSteps(LaunchActivatedEventArgs e, QString operation);
    QCoro::Task<> SetDefaultSettings();
    void SetDeviceFamilyType();
    void ClearTemporaryFiles();
    // Once the clean-up has kept recordings and there is a main page to tell it on; once.
    void TellAboutKeptRecordings();
    QCoro::Task<> Start(LaunchActivatedEventArgs e);
    QCoro::Task<> StartWithParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters,
                                      ApplicationExecutionState executionState);
    void LoadSkinResources();
    QCoro::Task<> StartLogging(ApplicationExecutionState executionState);
    // Nothing to register: there is no store engagement here.
    QCoro::Task<> SetupNotifications() { co_return; }
    void ShowMainPage();
    // Told by the clean-exit marker of the previous run, once per process; Running afterwards.
    QCoro::Task<ApplicationExecutionState> PreviousExecutionState();

    void OnSuspending();
    void App_Resuming();
    void SetBackground(bool background);
    void OnExiting();

    Common::AsyncLock semaphoreSlimObject;
    MainPageCreator createMainPage;
    bool appLaunched = false;
    // The skin, the version and the open log of the first start are in place.
    bool firstStartDone = false;
    bool appSuspended = false;
    std::optional<ApplicationExecutionState> previousRun;
    std::unique_ptr<IMainPage> mainPage;
    // Recordings the start-up clean-up kept that the person has not been told about.
    QStringList keptRecordings;
    int requestedTheme = 0;
    QObject *skin = nullptr;
};

} // namespace Wavoret::Shared::Views
