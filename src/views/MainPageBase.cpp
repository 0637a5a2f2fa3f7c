/*
 * Holds what a main page needs whatever its layout: the view model, the start sequence, the
 * content frame, the footer controls and the dialogs. mainPage_Loaded sets the start sequence
 * going once the page is in a window, and connector signals arrive queued on this object. Pages
 * change through NavigateContentFrame or the derived class's NavigateFromMenu, while
 * UpdateSessionUI swaps the sign-in and profile pages to match the session. Questions to the user
 * are coroutines that wait for the dialog service. Teardown has a fixed order, because pages and
 * markup depend on the view model.
 */
#include "MainPageBase.h"

#include "PageFactory.h"
#include "dialogs/StoredFilesDialogDecision.h"
#include "api/requests/Connector.h"
#include "common/Core.h"
#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "viewmodels/contextmenu/ItemsContextShower.h"

#include <QLocale>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views {

using Api::Requests::Connector;
using Common::FrameName;
using Common::Localization;
using Common::Settings::LocalSettings;
using ViewModel::NavigationTriple;

namespace {

// The commands of the library-folder error, by their index.
enum FolderErrorCommand { FIX_FOLDER = 0, CUSTOM_FOLDER = 1, CANCEL = 2 };

// The user's first language as two letters; English where the system names none (the C locale).
QString SystemLanguage()
{
    // An empty language list gives an empty string through value(0), which the size check below
    // turns into English. "pt-BR" becomes "pt", while "C" becomes "c", one letter only, and so
    // "en".
    const QString language = QLocale::system().uiLanguages().value(0).left(2).toLower();
    return language.size() == 2 && language.at(0).isLetter() && language.at(1).isLetter() ? language
                                                                                         : QStringLiteral("en");
}

} // namespace

MainPageBase::MainPageBase(QQmlEngine &engine, const QString &markupPath, std::shared_ptr<IDialogService> dialogs)
    : MarkupComponent(engine, ModuleUrl(markupPath)), dialogs(std::move(dialogs)),
      wavoretViewModel(std::make_unique<ViewModel::WavoretViewModel>()),
      startSequence(std::make_unique<ViewModel::StartSequence>(*wavoretViewModel, *this)),
      contentFrame(std::make_unique<ContentFrame>(engine)),
      footerPlayerControl(std::make_unique<FooterPlayerControl>(wavoretViewModel.get())),
      notificationsHolderControl(std::make_unique<NotificationsHolderControl>()),
      contextFlyout(std::make_shared<SharedContextFlyout>()),
      footerInfoDialog(std::make_unique<FooterDialogControl>(engine))
{
    // The parameter dialogs was moved from in the initializer list and hides the member of the
    // same name, so the rest of the body has to write this->dialogs.
    ViewModel::ContextMenu::ItemsContextShower::SetContextFlyout(contextFlyout);
    Common::Core::SetWavoretClient(this);
    Connector &connector = Connector::Instance();
    // Queued: the connector's raiser goes on at once, the restart runs on the next turn of the loop.
    connect(&connector, &Connector::OnInternetStatusWasChanged, this,
            &MainPageBase::Connector_OnInternetStatusWasChanged, Qt::QueuedConnection);
    connect(&connector, &Connector::OnConnectorFoundTheRediscoveryCommand, this,
            &MainPageBase::Connector_OnConnectorFoundTheRediscoveryCommand, Qt::QueuedConnection);
    connect(&connector, &Connector::OnServerUnavailable, this, &MainPageBase::Connector_OnServerUnavailable,
            Qt::QueuedConnection);
    connect(startSequence.get(), &ViewModel::StartSequence::IsPlatformsButtonVisibleChanged, this,
            &MainPageBase::IsPlatformsButtonVisibleChanged);
    // Each new main page writes the system's language over the stored one.
    LocalSettings::SetLanguage(SystemLanguage());
    connect(wavoretViewModel->SessionController(), &ViewModel::Modules::Session::SessionControllerModule::SignedInChanged,
            this, &MainPageBase::SigninButtonTextChanged);
    // Over the main page: the page in front may go while the question is open.
    wavoretViewModel->RecorderController()->SetStoredFilesDecision(
        std::make_shared<CustomUIControls::ContentDialogs::StoredFilesDialogDecision>(
            this->dialogs, [page = QPointer<MainPageBase>(this)] { return page ? page->PageItem() : nullptr; }));
    // The recording tab asks before it deletes a recording, over the main page too.
    if (this->dialogs)
        wavoretViewModel->NavigationController()->SetMessageDialog(
            [dialogs = this->dialogs, page = QPointer<MainPageBase>(this)](QString title, QString content,
                                                                        QStringList commands, int defaultCommandIndex,
                                                                        int cancelCommandIndex) {
                // The callback belongs to the navigation controller and may be called when the
                // page is gone. It therefore shares ownership of the dialog service and watches
                // the page weakly, passing null as the parent item when there is no page.
                return dialogs->ShowMessageDialog(page ? page->PageItem() : nullptr, std::move(title), std::move(content),
                                                  std::move(commands), defaultCommandIndex, cancelCommandIndex);
            });
}

MainPageBase::~MainPageBase()
{
    // Only its own registration is withdrawn: if another main page has registered since, that one
    // stays the client.
    if (Common::Core::WavoretClient() == this) {
        Common::Core::SetWavoretClient(nullptr);
    }
    // The markup goes before the view model it binds to, and the frame's pages before the markup.
    contentFrame.reset();
    // This cannot be left to the base class: members, the view model among them, are destroyed
    // after this body but before the base, and the markup's bindings would outlive what they read.
    delete Root();
}

QQuickItem *MainPageBase::PageItem() const
{
    // Null when there is no root object or the root is not a visual item, so callers have to check
    // it before use.
    return qobject_cast<QQuickItem *>(Root());
}

ViewModel::PageTypes MainPageBase::NavigatorPages()
{
    return PageFactory::TypesOf({FrameName::DASHBOARD, FrameName::RADIO, FrameName::SINGLE_RADIO,
                                 FrameName::SINGLE_LOCAL, FrameName::PODCAST, FrameName::EPISODE, FrameName::RECORD,
                                 FrameName::SIGNIN, FrameName::PROFILE, FrameName::SETTING});
}

QString MainPageBase::SigninButtonText() const
{
    return Localization::GetString(wavoretViewModel->SessionController()->SignedIn()
                                       ? QStringLiteral("mainPage_profileButton")
                                       : QStringLiteral("mainPage_signinButton"));
}

void MainPageBase::SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters,
                                       ApplicationExecutionState newExecutionState)
{
    // The previous execution state has no influence on the start; only the launch parameters are
    // passed on.
    Q_UNUSED(newExecutionState);
    startSequence->SetLaunchParameters(std::move(newLaunchParameters));
}

void MainPageBase::mainPage_Loaded()
{
    // A call that comes before the page has a window leaves the flag unset, so a later one can
    // still start the program. Once set, the flag keeps repeated loads from running the first
    // start again.
    if (loaded || PageItem() == nullptr || PageItem()->window() == nullptr)
        return;
    loaded = true;
    // On the next turn of the loop: the window is still placing the page.
    QMetaObject::invokeMethod(this, [this] { startSequence->FirstStart(); }, Qt::QueuedConnection);
}

QCoro::Task<bool> MainPageBase::StartWavoret(Common::AppStartTrigger appStartTrigger, bool loggingIn,
                                             const QString &username, const QString &password, FrameName desiredPage)
{
    return startSequence->StartWavoret(appStartTrigger, loggingIn, username, password, desiredPage);
}

void MainPageBase::signinButton_Click()
{
    // The choice rests on the stored settings, while the button's text follows the session
    // controller. If the session changes while the chosen page shows, UpdateSessionUI exchanges
    // it.
    NavigateFromMenu(LocalSettings::IsSignedin() ? FrameName::PROFILE : FrameName::SIGNIN, "signinButton_Click");
}

void MainPageBase::spawnFooterButton_Click()
{
    // The page is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement, while the coroutine's parameters live on in its frame across the co_await.
    [](MainPageBase *page) -> QCoro::Task<> {
        co_await page->wavoretViewModel->PlaybackController()->SpawnFromFooter(page->wavoretViewModel.get(),
                                                                               page->contentFrame.get());
    }(this);
}

void MainPageBase::NavigateContentFrame(FrameName page)
{
    // The frame is null from the moment the destructor resets it, so a navigation asked for while
    // its pages are being destroyed does nothing.
    if (contentFrame) {
        contentFrame->Navigate(PageFactory::TypeOf(page), MenuTriple());
    }
}

bool MainPageBase::IsShowing(FrameName page) const
{
    return (contentFrame ? contentFrame->CurrentSourcePageType() : QString()) == PageFactory::TypeOf(page);
}

void MainPageBase::ShowFooterDialog(const ViewModel::Modules::Session::SessionControllerModule &session,
                                    std::shared_ptr<Types::ClientInfo::DialogInfo> dialogInfo,
                                    Common::DeviceFamily family)
{
    // The server is set first, so that it is in place when the banner's content arrives.
    footerInfoDialog->UseServerOf(session);
    footerInfoDialog->SetBannerInfo(Common::DialogType::FOOTER_INFO, std::move(dialogInfo), family);
}

NavigationTriple MainPageBase::MenuTriple() const
{
    return NavigationTriple{wavoretViewModel.get(), nullptr, QStringLiteral("")};
}

void MainPageBase::UpdateSessionUI(const QString &username, const QString &password,
                                   const std::shared_ptr<Types::Session::SessionDataModel> &sessionData)
{
    Q_UNUSED(username);
    Q_UNUSED(password);
    Q_UNUSED(sessionData);
    const QString current = contentFrame ? contentFrame->CurrentSourcePageType() : QString();
    const bool signedIn = wavoretViewModel->SessionController()->SignedIn();
    // Only the two session pages react. Signing in on the sign-in page leads to the profile,
    // signing out on the profile leads back, and any other page stays where it is. The state is
    // read from the session controller, not from the arguments.
    if (current == PageFactory::TypeOf(FrameName::SIGNIN) && signedIn) {
        NavigateContentFrame(FrameName::PROFILE);
    } else if (current == PageFactory::TypeOf(FrameName::PROFILE) && !signedIn) {
        NavigateContentFrame(FrameName::SIGNIN);
    }
}

void MainPageBase::BlockUI(const QString &message)
{
    wavoretViewModel->MessageShowing()->ShowMessageProgress(message, true);
}

void MainPageBase::UnblockUI()
{
    wavoretViewModel->MessageShowing()->HideMessageProgress();
}

QCoro::Task<> MainPageBase::ShowWindowsLibraryError()
{
    // The order of the texts must match FolderErrorCommand, since the dialog answers with an index
    // into this list. Choosing the second button gives 1, CUSTOM_FOLDER, which opens the settings
    // page.
    const QStringList commands{Localization::GetString(QStringLiteral("error_FolderError_FixWindowsButton")),
                               Localization::GetString(QStringLiteral("error_FolderError_CustomFolderButton")),
                               Localization::GetString(QStringLiteral("error_FolderError_CancelButton"))};
    const int chosen = co_await dialogs->ShowMessageDialog(
        PageItem(), Localization::GetString(QStringLiteral("error_FolderError_Title")),
        Localization::GetString(QStringLiteral("error_FolderError_Message")), commands, FIX_FOLDER, CANCEL);
    CommandInvokedHandler(chosen);
}

void MainPageBase::CommandInvokedHandler(int commandId)
{
    switch (commandId) {
    case FIX_FOLDER:
        // Not awaited: the error dialog is done with.
        PromptMessage(Localization::GetString(QStringLiteral("error_FolderErrorHelp_Title")),
                      Localization::GetString(QStringLiteral("error_FolderErrorHelp_Message")));
        break;
    case CUSTOM_FOLDER:
        ShowSettingsPage();
        break;
    // CANCEL and any index outside the list change nothing.
    default:
        break;
    }
}

QCoro::Task<QString> MainPageBase::PromptMessage(const QString &title, const QString &message)
{
    // A plain message has no input, so the result is an empty string whichever way the dialog is
    // closed.
    co_await dialogs->ShowContentDialog(PageItem(), title, message, IDialogService::Input::None);
    co_return QString();
}

QCoro::Task<QString> MainPageBase::PromptInput(const QString &title, const QString &message)
{
    const auto answer = co_await dialogs->ShowContentDialog(PageItem(), title, message, IDialogService::Input::Text);
    // A dialog that gives no answer and one confirmed with an empty field both come back as an
    // empty string; callers cannot tell them apart.
    co_return answer.value_or(QString());
}

QCoro::Task<QString> MainPageBase::PromptPasswordInput(const QString &title, const QString &message)
{
    const auto answer =
        co_await dialogs->ShowContentDialog(PageItem(), title, message, IDialogService::Input::Password);
    // As with plain text input, no answer becomes an empty password.
    co_return answer.value_or(QString());
}

} // namespace Wavoret::Shared::Views
