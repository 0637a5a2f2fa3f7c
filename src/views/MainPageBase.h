#pragma once
// What both main pages are, whatever their layout: the user interface side of the service client
// (registered as Core's WavoretClient), the owner of the root view model and of the content frame in
// which every other page is shown, and the start sequence: open a session, set the working mode,
// activate the modules and show the first page; again when connectivity no longer fits the working
// mode, when the service demands a rediscovery and when the user signs in or out.
//
// Starts never overlap: each waits for the one under way (a rediscovery during the first start, a
// sign-in during a reconnect), and a connectivity change is judged by the working mode when its turn
// comes. Events of the connector before the page is shown are left to its first start.
//
// Used on the user interface thread.

#include "ActivationArguments.h"
#include "ContentFrame.h"
#include "CustomUIControls/FooterDialogControl.h"
#include "CustomUIControls/FooterPlayerControl.h"
#include "CustomUIControls/NotificationsHolderControl.h"
#include "IDialogService.h"
#include "IMainPage.h"
#include "MarkupComponent.h"
#include "common/AsyncLock.h"
#include "common/IWavoretClient.h"
#include "viewmodels/WavoretViewModel.h"

#include <QPointer>

#include <memory>

namespace Wavoret::Shared::Views {

class SharedContextFlyout;

class MainPageBase : public MarkupComponent, public IMainPage, public Common::IWavoretClient {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel CONSTANT)
    Q_PROPERTY(bool IsPlatformsButtonVisible READ IsPlatformsButtonVisible NOTIFY IsPlatformsButtonVisibleChanged)

public:
    ~MainPageBase() override;

    QQuickItem *PageItem() const override;
    void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters,
                             ApplicationExecutionState newExecutionState) override;
    // Online, with a real session, the item a tile names; forgets the parameters once it has looked.
    QCoro::Task<bool> ActivateLaunchParameters() override;

    // Between the sign-in and the profile page, when the page in front no longer fits the session.
    void UpdateSessionUI(const QString &username, const QString &password,
                         const std::shared_ptr<Types::Session::SessionDataModel> &sessionData) override;
    void BlockUI(const QString &message) override;
    void UnblockUI() override;
    QCoro::Task<> ShowWindowsLibraryError() override;
    // Null after Cancel or Escape; the entered text, maybe empty, after OK.
    QCoro::Task<QString> PromptPasswordInput(const QString &title, const QString &message) override;
    QCoro::Task<QString> PromptInput(const QString &title, const QString &message) override;
    // Always null.
    QCoro::Task<QString> PromptMessage(const QString &title, const QString &message) override;
    // True once a session is open and a page chosen; false when the application went offline.
    QCoro::Task<bool> StartWavoret(Common::AppStartTrigger appStartTrigger, bool loggingIn, const QString &username,
                                   const QString &password, Common::FrameName desiredPage) override;

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel.get(); }
    // Null when the markup has no content frame.
    ContentFrame *Frame() const { return contentFrame.get(); }
    NotificationsHolderControl *NotificationsHolder() const { return notificationsHolderControl.get(); }
    // A start (the first one or a restart) is under way or waiting.
    bool IsStarting() const { return startLock.IsLocked(); }
    bool IsPlatformsButtonVisible() const { return platformsButtonVisible; }

Q_SIGNALS:
    void IsPlatformsButtonVisibleChanged();

public slots:
    void mainPage_Loaded();
    void Connector_OnInternetStatusWasChanged(bool isInternetConnectionActive);
    void Connector_OnConnectorFoundTheRediscoveryCommand();
    // Nothing to do: the requests that found the server unavailable are held back already.
    void Connector_OnServerUnavailable() {}

    void homeButton_Click() { NavigateFromMenu(Common::FrameName::DASHBOARD, "homeButton_Click"); }
    void radioButton_Click() { NavigateFromMenu(Common::FrameName::RADIO, "radioButton_Click"); }
    void podcastButton_Click() { NavigateFromMenu(Common::FrameName::PODCAST, "podcastButton_Click"); }
    void recordingButton_Click() { NavigateFromMenu(Common::FrameName::RECORD, "recordingButton_Click"); }
    void adButton_Click() { NavigateFromMenu(Common::FrameName::ADPAGE, "adButton_Click"); }
    void signinButton_Click();
    void settingsButton_Click() { NavigateFromMenu(Common::FrameName::SETTING, "settingsButton_Click"); }
    // Opens the page of the item that the footer shows.
    void spawnFooterButton_Click();

protected:
    // Makes the root view model, which the markup binds to as "page.ViewModel", and registers the page as
    // the client of the services. The variant loads its markup.
    MainPageBase(QQmlEngine &engine, const QString &markupPath, std::shared_ptr<IDialogService> dialogs);

    // The elements both variants have: the content frame, the page buttons and their texts.
    void Connect() override;
    // Where the frame navigator (and on the desktop the shell's menu) shows the pages.
    virtual void ActivateNavigation() = 0;
    virtual void NavigateFromMenu(Common::FrameName page, const char *handler) = 0;
    // The library-folder error's command to choose another folder.
    virtual void ShowSettingsPage() = 0;
    // After the modules' activation of an online start, and after the client information came.
    virtual void OnOnlineModulesActivated() {}
    virtual void OnClientInfoSent() {}

    // The content frame shows a new page of that name with (root view model, no answer, empty text).
    void NavigateContentFrame(Common::FrameName page);
    ViewModel::NavigationTriple MenuTriple() const;
    // The ten pages the frame navigator moves between.
    static ViewModel::PageTypes NavigatorPages();
    // The element, of that class, with its signal wired to the slot; null when it is absent.
    QObject *ConnectElement(const QString &objectName, const char *className, const char *signal, const char *slot);
    // The element's text: the resource text of the key.
    static void SetText(QObject *element, const char *key);

private:
    QCoro::Task<> LoadPage();
    QCoro::Task<bool> SerialisedStart(Common::AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                                      QString password, Common::FrameName desiredPage);
    // The start sequence; the caller holds the start lock.
    QCoro::Task<bool> RunStart(Common::AppStartTrigger appStartTrigger, bool loggingIn, QString username,
                               QString password, Common::FrameName desiredPage);
    // One log entry per start: its trigger and the working mode it left.
    void ReportStart(Common::AppStartTrigger appStartTrigger) const;
    QCoro::Task<> SendClientInfo();
    QCoro::Task<> RestartForInternetStatus(bool isInternetConnectionActive);
    void CommandInvokedHandler(int commandId);
    void ShowSigninState();
    void SetPlatformsButtonVisible(bool visible);

    std::shared_ptr<IDialogService> dialogs;
    std::unique_ptr<ViewModel::WavoretViewModel> wavoretViewModel;
    std::unique_ptr<ContentFrame> contentFrame;
    std::unique_ptr<FooterPlayerControl> footerPlayerControl;
    std::unique_ptr<NotificationsHolderControl> notificationsHolderControl;
    std::shared_ptr<SharedContextFlyout> contextFlyout;
    std::unique_ptr<FooterDialogControl> footerInfoDialog;
    QPointer<QObject> signinButton;
    std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters;
    Common::AsyncLock startLock;
    bool loaded = false;
    bool platformsButtonVisible = false;
};

} // namespace Wavoret::Shared::Views
