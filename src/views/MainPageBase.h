#pragma once
// What both main pages are, whatever their layout: the user interface side of the service client
// (registered as Core's WavoretClient), the owner of the root view model, of the content frame in
// which every other page is shown and of the start sequence, which runs once the page has loaded and
// shows its first page in that frame.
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
#include "common/IWavoretClient.h"
#include "viewmodels/StartSequence.h"
#include "viewmodels/WavoretViewModel.h"

#include <QPointer>

#include <memory>

namespace Wavoret::Shared::Views {

class SharedContextFlyout;

class MainPageBase : public MarkupComponent,
                     public IMainPage,
                     public Common::IWavoretClient,
                     public ViewModel::IStartPage {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel CONSTANT)
    Q_PROPERTY(bool IsPlatformsButtonVisible READ IsPlatformsButtonVisible NOTIFY IsPlatformsButtonVisibleChanged)
    // The band of the service's footer dialog.
    Q_PROPERTY(Wavoret::Shared::Views::FooterDialogControl *FooterDialog READ FooterDialog CONSTANT)

public:
    ~MainPageBase() override;

    QQuickItem *PageItem() const override;
    void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters,
                             ApplicationExecutionState newExecutionState) override;
    QCoro::Task<bool> ActivateLaunchParameters() override { return startSequence->ActivateLaunchParameters(); }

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
    QCoro::Task<bool> StartWavoret(Common::AppStartTrigger appStartTrigger, bool loggingIn, const QString &username,
                                   const QString &password, Common::FrameName desiredPage) override;

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel.get(); }
    // Null when the markup has no content frame.
    ContentFrame *Frame() const { return contentFrame.get(); }
    NotificationsHolderControl *NotificationsHolder() const override { return notificationsHolderControl.get(); }
    bool IsStarting() const { return startSequence->IsStarting(); }
    bool IsPlatformsButtonVisible() const { return startSequence->IsPlatformsButtonVisible(); }
    FooterDialogControl *FooterDialog() { return &footerInfoDialog; }

Q_SIGNALS:
    void IsPlatformsButtonVisibleChanged();

public slots:
    void mainPage_Loaded();
    void Connector_OnInternetStatusWasChanged(bool isInternetConnectionActive)
    {
        startSequence->Connector_OnInternetStatusWasChanged(isInternetConnectionActive);
    }
    void Connector_OnConnectorFoundTheRediscoveryCommand()
    {
        startSequence->Connector_OnConnectorFoundTheRediscoveryCommand();
    }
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
    virtual void NavigateFromMenu(Common::FrameName page, const char *handler) = 0;
    // The library-folder error's command to choose another folder.
    virtual void ShowSettingsPage() = 0;
    void OnOnlineModulesActivated() override {}
    void OnClientInfoSent() override {}

    void NavigateContentFrame(Common::FrameName page) override;
    ViewModel::NavigationTriple MenuTriple() const;
    // The ten pages the frame navigator moves between.
    static ViewModel::PageTypes NavigatorPages();
    // The element, of that class, with its signal wired to the slot; null when it is absent.
    QObject *ConnectElement(const QString &objectName, const char *className, const char *signal, const char *slot);
    // The element's text: the resource text of the key.
    static void SetText(QObject *element, const char *key);

private:
    QString PageName() const override { return ClassName(); }
    bool IsShowing(Common::FrameName page) const override;
    void ShowFooterDialog(const ViewModel::Modules::Session::SessionControllerModule &session,
                          std::shared_ptr<Types::ClientInfo::DialogInfo> dialogInfo,
                          Common::DeviceFamily family) override;
    void CommandInvokedHandler(int commandId);
    void ShowSigninState();

    std::shared_ptr<IDialogService> dialogs;
    std::unique_ptr<ViewModel::WavoretViewModel> wavoretViewModel;
    std::unique_ptr<ViewModel::StartSequence> startSequence;
    std::unique_ptr<ContentFrame> contentFrame;
    std::unique_ptr<FooterPlayerControl> footerPlayerControl;
    std::unique_ptr<NotificationsHolderControl> notificationsHolderControl;
    std::shared_ptr<SharedContextFlyout> contextFlyout;
    FooterDialogControl footerInfoDialog;
    QPointer<QObject> signinButton;
    // Set by mainPage_Loaded: the window's hook asks for it only until then.
    bool loaded = false;
};

} // namespace Wavoret::Shared::Views
