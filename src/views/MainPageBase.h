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
#include "SharedContextFlyout.h"
#include "common/IWavoretClient.h"
#include "viewmodels/StartSequence.h"
#include "viewmodels/WavoretViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::Views {

class MainPageBase : public Wavoret::Shared::Views::MarkupComponent,
                     public IMainPage,
                     public Common::IWavoretClient,
                     public ViewModel::IStartPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application object makes the main page")
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel CONSTANT)
    Q_PROPERTY(bool IsPlatformsButtonVisible READ IsPlatformsButtonVisible NOTIFY IsPlatformsButtonVisibleChanged)
    // The sign-in entry's text: the profile once signed in.
    Q_PROPERTY(QString SigninButtonText READ SigninButtonText NOTIFY SigninButtonTextChanged)
    // What the markup's parts show: the content frame's pages, the footer's player bar, the overlay of
    // new songs and every item's context menu.
    Q_PROPERTY(Wavoret::Shared::Views::ContentFrame *Frame READ Frame CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::FooterPlayerControl *FooterPlayer READ FooterPlayer CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::NotificationsHolderControl *NotificationsHolder READ NotificationsHolder CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::SharedContextFlyout *ContextFlyout READ ContextFlyout CONSTANT)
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
    ContentFrame *Frame() const { return contentFrame.get(); }
    FooterPlayerControl *FooterPlayer() const { return footerPlayerControl.get(); }
    NotificationsHolderControl *NotificationsHolder() const override { return notificationsHolderControl.get(); }
    SharedContextFlyout *ContextFlyout() const { return contextFlyout.get(); }
    FooterDialogControl *FooterDialog() const { return footerInfoDialog.get(); }
    QString SigninButtonText() const;
    bool IsStarting() const { return startSequence->IsStarting(); }
    bool IsPlatformsButtonVisible() const { return startSequence->IsPlatformsButtonVisible(); }

Q_SIGNALS:
    void IsPlatformsButtonVisibleChanged();
    void SigninButtonTextChanged();

public slots:
    // Once the page is in a window.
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
    // Makes the root view model, which the markup binds to as "page.ViewModel", and the backends of the
    // markup's parts, and registers the page as the client of the services. The variant loads its markup.
    MainPageBase(QQmlEngine &engine, const QString &markupPath, std::shared_ptr<IDialogService> dialogs);

    virtual void NavigateFromMenu(Common::FrameName page, const char *handler) = 0;
    // The library-folder error's command to choose another folder.
    virtual void ShowSettingsPage() = 0;
    void OnOnlineModulesActivated() override {}
    void OnClientInfoSent() override {}

    void NavigateContentFrame(Common::FrameName page) override;
    ViewModel::NavigationTriple MenuTriple() const;
    // The ten pages the frame navigator moves between.
    static ViewModel::PageTypes NavigatorPages();

private:
    QString PageName() const override { return ClassName(); }
    bool IsShowing(Common::FrameName page) const override;
    void ShowFooterDialog(const ViewModel::Modules::Session::SessionControllerModule &session,
                          std::shared_ptr<Types::ClientInfo::DialogInfo> dialogInfo,
                          Common::DeviceFamily family) override;
    void CommandInvokedHandler(int commandId);

    std::shared_ptr<IDialogService> dialogs;
    std::unique_ptr<ViewModel::WavoretViewModel> wavoretViewModel;
    std::unique_ptr<ViewModel::StartSequence> startSequence;
    std::unique_ptr<ContentFrame> contentFrame;
    std::unique_ptr<FooterPlayerControl> footerPlayerControl;
    std::unique_ptr<NotificationsHolderControl> notificationsHolderControl;
    std::shared_ptr<SharedContextFlyout> contextFlyout;
    std::unique_ptr<FooterDialogControl> footerInfoDialog;
    bool loaded = false;
};

} // namespace Wavoret::Shared::Views
