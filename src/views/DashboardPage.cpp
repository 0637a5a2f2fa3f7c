/*
 * Takes the dashboard page from navigation to loaded content. OnNavigatedTo adopts the root view
 * model, marks the pane's item, watches the window's size and queues dashboardPage_Loaded, which
 * starts a pending search or loads the tiles and then brings footer, status, input rules and
 * dialog up to date. OnNavigatingFrom takes the page off the size controller and the window. The
 * navigation view models are fetched through wavoretViewModel at each use instead of being stored,
 * because an activation replaces them.
 */
#include "DashboardPage.h"

#include "common/ActionLocker.h"
#include "common/Core.h"
#include "common/HouseKeeper.h"
#include "common/IWavoretClient.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "modules/size/SizeControllerModule.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views {

using Common::ActionLocker;
using Common::AppWorkingMode;
using Common::FrameName;
using Common::HouseKeeper;

namespace {

// Read anew at each call: dashboardPage_Loaded asks before and after its wait, and the mode may
// have changed in between.
bool IsOnline()
{
    return HouseKeeper::ApplicationWorkingMode() == AppWorkingMode::ONLINE;
}

} // namespace

// itemsInput gets a lambda instead of a pointer, so each input finds the items navigation that is
// current at that moment, or null before a view model is there.
DashboardPage::DashboardPage(QQmlEngine &engine)
    : WavoretPage(engine, QStringLiteral("Views/DashboardPage.qml"), FrameName::DASHBOARD),
      dashboardInfoDialog(engine), itemsInput(FrameName::DASHBOARD, [this] { return ItemsNavigation(); })
{
    toolBar.ShowSearchFieldOnly();
    InitializeComponent();
    sizedPage = std::make_unique<SizedPageItem>(PageItem());
}

Model::PageStateModel::DashboardPageStateModel *DashboardPage::PageState() const
{
    const auto dashboard = DashboardNavigation();
    auto *state = dashboard ? dashboard->BroadcastPageState() : nullptr;
    // Keeps the QML engine from taking ownership of a state that belongs to the dashboard
    // navigation.
    Wavoret::Model::KeepOwnedByCpp(state);
    return state;
}

std::shared_ptr<ViewModel::DashboardNavigationViewModel> DashboardPage::DashboardNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->DashboardNavigation() : nullptr;
}

std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> DashboardPage::ItemsNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->ItemsViewNavigation() : nullptr;
}

void DashboardPage::WatchNavigationModule()
{
    // A new activation brings a new dashboard navigation with its own page state.
    QObject::disconnect(navigationWatch);
    // The page is the context object, so the connection also ends when the page is destroyed.
    // OnNavigatingFrom leaves it in place, so a page that is kept still hears of a new state.
    navigationWatch = connect(wavoretViewModel->NavigationController(),
                              &ViewModel::Modules::Navigation::NavigationControllerModule::PropertyChanged, this,
                              [this](const QString &name) {
                                  if (name == QLatin1String("DashboardNavigation"))
                                      Q_EMIT PageStateChanged();
                              });
}

void DashboardPage::OnNavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    // A view model already held is not replaced by a later parameter. Because the pointer is a
    // QPointer, it reads null once that view model is destroyed, and the next navigation can then
    // bring a new one.
    if (!wavoretViewModel && parameter.ViewModel != nullptr) {
        wavoretViewModel = parameter.ViewModel;
        WatchNavigationModule();
        Q_EMIT ViewModelChanged();
        Q_EMIT PageStateChanged();
    }
    if (const auto dashboard = DashboardNavigation()) {
        dashboard->NullableSource();
        const auto &item = wavoretViewModel->PaneShell()->DashboardItem();
        if (!item->IsItemActive())
            wavoretViewModel->PaneShell()->MarkOnly(*item);
    }
    ActionLocker::Instance().UnlockActions();
    // Dropped before connecting again: two arrivals without a departure between them would
    // otherwise leave double connections and run Current_SizeChanged twice for each change.
    QObject::disconnect(windowSizeWatch);
    QObject::disconnect(windowHeightWatch);
    // An item that is in no window yet has no size to watch; the next arrival tries again.
    if (const QQuickWindow *window = PageItem() ? PageItem()->window() : nullptr) {
        windowSizeWatch = connect(window, &QWindow::widthChanged, this, &DashboardPage::Current_SizeChanged);
        windowHeightWatch = connect(window, &QWindow::heightChanged, this, &DashboardPage::Current_SizeChanged);
    }
    Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("Navigated to the DashboardPage.xaml"), QString()});
    // Loaded comes once the frame shows the page, also when the frame comes back to it.
    QMetaObject::invokeMethod(this, [this] { dashboardPage_Loaded(); }, Qt::QueuedConnection);
}

// Undoes what arrival and loading set up. The size controller was given a plain pointer to
// sizedPage, which this page owns, so it is cleared before the page can go away.
void DashboardPage::OnNavigatingFrom()
{
    // also while the root view model is being taken down
    if (wavoretViewModel && wavoretViewModel->SizeController())
        wavoretViewModel->SizeController()->SetPage(nullptr);
    ActionLocker::Instance().UnlockActions();
    QObject::disconnect(windowSizeWatch);
    QObject::disconnect(windowHeightWatch);
}

AsyncHandler DashboardPage::dashboardPage_Loaded()
{
    // The toolbar and the offline panel need no view model, so they are brought up to date before
    // the check for one.
    ActivateToolbarTriggers();
    offlineModeVisible = !IsOnline();
    Q_EMIT OfflineModeVisibleChanged();
    if (!wavoretViewModel)
        co_return;
    // The page can be deleted while the load below is awaited. After the wait self has to be
    // tested before the other conditions, since those read members of the page.
    QPointer<DashboardPage> self(this);
    wavoretViewModel->SizeController()->SetPage(sizedPage.get());
    // A useful query takes the place of the load: the search starts and the start view's tiles are
    // not fetched in this run.
    if (wavoretViewModel->SearchController()->IsSearchQueryUseful()) {
        wavoretViewModel->SearchController()->StartSearch();
    } else if (const auto dashboard = DashboardNavigation()) {
        // The local shared pointer keeps this dashboard navigation alive during the wait and
        // serves afterwards to tell whether it is still the current one. If it is not, the
        // remaining steps are skipped.
        co_await dashboard->LoadDashboardPage();
        // a restart may have replaced the view models, and this page with them
        if (!self || !wavoretViewModel || wavoretViewModel->NavigationController()->DashboardNavigation() != dashboard)
            co_return;
        // Twice: the flag stays, and what follows it hears of it.
        auto *state = dashboard->BroadcastPageState();
        // A flag that is false goes to true and back to false, so its followers see two changes
        // and the final value is the old one.
        state->set_IsSearchListView(!state->IsSearchListView());
        state->set_IsSearchListView(!state->IsSearchListView());
    }
    wavoretViewModel->PlaybackController()->ShowHideFooter();
    if (const auto &statusUpdater = wavoretViewModel->NavigationController()->StatusUpdater())
        statusUpdater->UpdatePageContentFromHistoryList(Model::ActivePageKeeper::Instance().ActivePage());
    itemsInput.InitializeRulesDueToDeviceType();
    if (IsOnline())
        SetDahsboardDialog();
}

// Runs only from dashboardPage_Loaded after its check of the view model, hence no check here. When
// the session has no dialog info, the control's parameters are cleared, so those of an earlier
// load do not stay.
void DashboardPage::SetDahsboardDialog()
{
    const auto &session = *wavoretViewModel->SessionController();
    dashboardInfoDialog.UseServerOf(session);
    dashboardInfoDialog.set_CurrentDialogInfo(session.DialogInfo());
    if (dashboardInfoDialog.CurrentDialogInfo())
        dashboardInfoDialog.SetDashboardDialog();
    else
        dashboardInfoDialog.ClearDialogControlParameters();
}

AsyncHandler DashboardPage::offlineModeButton_Click()
{
    // Looked up at each click; while there is no client, the click has no effect.
    Common::IWavoretClient *client = Common::Core::WavoretClient();
    if (client == nullptr)
        co_return;
    const QString none;
    co_await client->StartWavoret(Common::AppStartTrigger::INTERNET, true, none, none, FrameName::NONE);
}

// Serves both the width and the height signal. A resize that changes both runs it twice, and each
// run works from the window's current size.
void DashboardPage::Current_SizeChanged()
{
    ActivateToolbarTriggers();
}

void DashboardPage::ActivateToolbarTriggers()
{
    const QQuickItem *item = PageItem();
    const QQuickWindow *window = item ? item->window() : nullptr;
    // Without a window there is no size to choose by, and the toolbar keeps the state it has.
    if (window == nullptr)
        return;
    // The dashboard's toolbar has no height states.
    const auto states = PageToolBarHelper::GetToolBarStates(window->width(), window->height(),
                                                            Common::Settings::LocalSettings::DeviceFamily());
    toolBar.GoToWidthState(PageToolBarHelper::WidthStateName(states.width));
}

} // namespace Wavoret::Shared::Views
