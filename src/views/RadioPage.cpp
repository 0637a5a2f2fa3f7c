/*
 * Drives the radio directory page: it takes the root view model from the first navigation that
 * brings one, fills the page once the frame shows it, and turns toolbar, breadcrumb and header
 * clicks into calls on the navigation view models. Arrival runs through OnNavigatedTo and then,
 * queued, radioPage_Loaded; OnNavigatingFrom undoes the registration with the size module. The
 * navigation view models are looked up anew for each action, because an activation may replace
 * them. Handlers that await hold what they need in locals, and the breadcrumb handler shares the
 * ActionLocker with list input.
 */
#include "RadioPage.h"

#include "PageToolBarHelper.h"

#include "common/ActionLocker.h"
#include "common/Localization.h"
#include "common/RequestHelper.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "model/QmlValue.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/base/BroadcastLabelItem.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/size/SizeControllerModule.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views {

using Common::ActionLocker;
using Common::DeviceFamily;
using Common::FrameName;
using Common::Settings::ApplicationSettings;
using Common::Settings::LocalSettings;
using ViewModel::ItemsViewNavigationViewModel;

namespace {

// Stands before MENU_LAYOUT_STYLES, which copies it during static initialization; within one
// source file that runs in order of declaration.
const QString SPACED_TILES = QStringLiteral("SpacedTiles");
// The styles the layout menu has a toggle of.
const QStringList MENU_LAYOUT_STYLES{SPACED_TILES, QStringLiteral("List")};

// Whatever ends a handler, list input is taken again.
struct UnlockOnExit {
    // Being a destructor, this also runs on an early co_return and on an exception. In a coroutine
    // the object lives in the frame, so the lock stays held across each co_await in its scope.
    ~UnlockOnExit() { ActionLocker::Instance().UnlockActions(); }
};

} // namespace

// Both inputs get a lambda instead of a view model: none exists yet at construction, and a later
// activation may replace it. The size wrapper takes the page's item, so it is made after
// InitializeComponent.
RadioPage::RadioPage(QQmlEngine &engine)
    : WavoretPage(engine, QStringLiteral("Views/RadioPage.qml"), FrameName::RADIO),
      gridInput(FrameName::RADIO, [this] { return ItemsNavigation(); }),
      listInput(FrameName::RADIO, [this] { return ItemsNavigation(); }, false)
{
    // Either input can ask for the search box to be closed, which ends in the same place as the
    // close button.
    for (ItemsViewInput *input : {&gridInput, &listInput})
        connect(input, &ItemsViewInput::SearchFieldCloseRequested, this, &RadioPage::ExpandTileField);
    InitializeComponent();
    sizedPage = std::make_unique<SizedPageItem>(PageItem());
}

void RadioPage::Connect()
{
    if (QQuickItem *item = PageItem()) {
        // The item can move to another window or lose its window. The watches on the former one
        // are cut first, or its resizing would still set this toolbar's states; with a null window
        // nothing is watched. The first sizing does not depend on this, as radioPage_Loaded does
        // it too.
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            QObject::disconnect(windowSizeWatch);
            QObject::disconnect(windowHeightWatch);
            if (window != nullptr) {
                windowSizeWatch = connect(window, &QWindow::widthChanged, this, &RadioPage::Current_SizeChanged);
                windowHeightWatch = connect(window, &QWindow::heightChanged, this, &RadioPage::Current_SizeChanged);
            }
        });
    }
}

// Null until a view model has arrived and while the module has no radio navigation, so the markup
// has to cope with a null page state.
Model::PageStateModel::RadioPageStateModel *RadioPage::PageState() const
{
    const auto radio = RadioNavigation();
    return radio ? Wavoret::Model::ForQml(radio->BroadcastPageState()) : nullptr;
}

QString RadioPage::LayoutStyle() const
{
    return ApplicationSettings::LayoutStyle();
}

QString RadioPage::DefaultTitle()
{
    return Common::Localization::GetString(QStringLiteral("radioPage_title"));
}

// Null before the first navigation has brought a view model; the callers check the result before
// use.
std::shared_ptr<ItemsViewNavigationViewModel> RadioPage::ItemsNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->ItemsViewNavigation() : nullptr;
}

std::shared_ptr<ViewModel::RadioNavigationViewModel> RadioPage::RadioNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->RadioNavigation() : nullptr;
}

void RadioPage::WatchNavigationModule()
{
    // A new activation brings new view models: the markup follows the new page state.
    QObject::disconnect(navigationWatch);
    navigationWatch = connect(wavoretViewModel->NavigationController(),
                              &ViewModel::Modules::Navigation::NavigationControllerModule::PropertyChanged, this,
                              [this](const QString &name) {
                                  // The module reports its properties by name through one signal,
                                  // so other changes are filtered out here.
                                  if (name == QLatin1String("RadioNavigation"))
                                      Q_EMIT PageStateChanged();
                              });
}

// Called on each arrival, but the view model is taken only while none is held. A return to the
// page therefore skips the first block and repeats the rest: marking the pane item, unlocking and
// queuing the load.
void RadioPage::OnNavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    // The first navigation's view model and answer stay the page's own.
    if (!wavoretViewModel && parameter.ViewModel != nullptr) {
        wavoretViewModel = parameter.ViewModel;
        broadcastAnswer = parameter.Answer;
        // Watching begins before the two signals go out, so a replacement of the radio navigation
        // from here on reaches the markup.
        WatchNavigationModule();
        Q_EMIT ViewModelChanged();
        Q_EMIT PageStateChanged();
    }
    if (wavoretViewModel) {
        wavoretViewModel->PaneShell()->MarkOnly(*wavoretViewModel->PaneShell()->RadioItem());
        // Done only when no answer was handed over, the same case in which radioPage_Loaded starts
        // a search or loads the radio page itself.
        if (!broadcastAnswer && RadioNavigation())
            RadioNavigation()->NullableSource();
    }
    ActionLocker::Instance().UnlockActions();
    Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("Navigated to the RadioPage.xaml"), QString()});
    // Loaded comes once the frame shows the page, also when the frame comes back to it.
    QMetaObject::invokeMethod(this, [this] { radioPage_Loaded(); }, Qt::QueuedConnection);
}

void RadioPage::OnNavigatingFrom()
{
    if (wavoretViewModel) {
        // The size module was lent a bare pointer to sizedPage; it is taken back here, and
        // radioPage_Loaded lends it again on the next arrival.
        wavoretViewModel->SizeController()->SetPage(nullptr);
        if (const auto items = ItemsNavigation())
            items->SetZeroState();
    }
    ActionLocker::Instance().UnlockActions();
}

// Sets the toolbar's states first, since they need just the window and not the view model. Then it
// registers the page, fills it, and finally lets input through. What follows the await touches
// members, hence the check that the page still exists.
AsyncHandler RadioPage::radioPage_Loaded()
{
    ActivateToolbarTriggers();
    if (!wavoretViewModel)
        co_return;
    QPointer<RadioPage> self(this);
    Model::ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    wavoretViewModel->PlaybackController()->ShowHideFooter();
    wavoretViewModel->SizeController()->SetPage(sizedPage.get());
    // A standing search is run again rather than showing the radio home.
    auto *search = wavoretViewModel->SearchController();
    if (const auto radio = RadioNavigation()) {
        // Three ways to fill the page. An answer from the first navigation is kept for good, so
        // with one every arrival only reactivates the template selectors. Otherwise a useful
        // search query is run again, and without one the radio page is loaded and awaited.
        if (broadcastAnswer)
            radio->ReactivateTemplateSelectors();
        else if (search->IsSearchQueryUseful())
            search->StartSearch();
        else
            co_await radio->LoadRadioPage();
    }
    if (!self)
        co_return;
    if (const auto &statusUpdater = wavoretViewModel->NavigationController()->StatusUpdater())
        statusUpdater->UpdatePageContentFromHistoryList(Model::ActivePageKeeper::Instance().ActivePage());
    LoadLayoutStyleForToolCommandBar();
    InitializeRulesDueToDeviceType();
}

void RadioPage::InitializeRulesDueToDeviceType()
{
    gridInput.InitializeRulesDueToDeviceType();
    listInput.InitializeRulesDueToDeviceType();
    // Until the first load has finished, selections reported by the breadcrumb box are ignored;
    // afterwards the flag stays set.
    breadcrumbsTakeSelections = true;
}

AsyncHandler RadioPage::itemsView_HeaderClick(Types::Base::BroadcastHomeGroupStructure *group)
{
    // The local shared pointer keeps this view model alive through the await, even if the module
    // replaces its own meanwhile.
    const auto items = ItemsNavigation();
    if (!items)
        co_return;
    auto header = Wavoret::Model::SharedFromQml<Types::Base::BroadcastHomeGroupStructure>(group);
    if (LocalSettings::DeviceFamily() == DeviceFamily::XBOX)
        co_await items->XboxHeaderGridClick(std::move(header), FrameName::RADIO);
    else
        co_await items->HeaderGridClick(std::move(header), FrameName::RADIO);
}

AsyncHandler RadioPage::breadcrumbListBox_SelectionChanged(Types::Base::BroadcastBreadcrumb *crumb)
{
    // Checked before the lock is taken: a call turned away here must not release a lock that
    // another handler holds.
    if (!breadcrumbsTakeSelections || ActionLocker::Instance().ActionsAreLocked())
        co_return;
    ActionLocker::Instance().LockActions();
    const UnlockOnExit unlock;
    try {
        const auto breadcrumb = Wavoret::Model::SharedFromQml<Types::Base::BroadcastBreadcrumb>(crumb);
        const auto radio = RadioNavigation();
        // Leaving here still unlocks, as the guard already exists. A breadcrumb without a URL
        // leads nowhere.
        if (!breadcrumb || breadcrumb->navigationURL().isEmpty() || !radio || !radio->BroadcastPageState())
            co_return;
        // The navigation takes a list item, not a breadcrumb, so one is built around the
        // breadcrumb's URL, resolved against the page state's base radio path.
        auto item = std::make_shared<Types::Base::BroadcastLabelItem>();
        item->set_TYPE(QStringLiteral("-1"));
        item->set_navigationURL(ViewModel::RadioNavigationViewModel::ResolveNavigationPath(
            breadcrumb->navigationURL(), radio->BroadcastPageState()->BaseRadioPath()));
        co_await radio->RadioItemNavigation(item, QStringLiteral("radio"), FrameName::RADIO, true);
    } catch (...) {
        // dropped: the navigation reports its own failures
    }
}

AsyncHandler RadioPage::backButton_Click()
{
    if (wavoretViewModel)
        co_await wavoretViewModel->NavigationController()->PageNavigation()->RadioBackButtonExecute();
}

// On a phone home means the dashboard frame; on the other families the page stays and its
// navigation goes to the radio home.
AsyncHandler RadioPage::homeButton_Click()
{
    if (!wavoretViewModel)
        co_return;
    if (LocalSettings::DeviceFamily() == DeviceFamily::MOBILE) {
        // the dashboard's list is emptied here too, once the dashboard has one
        wavoretViewModel->FrameNavigator()->NavigateTo(FrameName::DASHBOARD, {wavoretViewModel, nullptr, QString()});
        co_return;
    }
    co_await wavoretViewModel->NavigationController()->PageNavigation()->RadioHomeButtonExecute();
}

AsyncHandler RadioPage::pinButton_Click()
{
    // A radio navigation implies a view model, so the latter needs no check of its own below.
    const auto radio = RadioNavigation();
    if (!radio)
        co_return;
    const int isPinned = radio->BroadcastPageState()->InternalListViewData()->IsPinned();
    co_await wavoretViewModel->NavigationController()->PageNavigation()->PinUnpinExecute(
        Common::RequestHelper::GetBroadcastTypeByFrameName(FrameName::RADIO),
        Common::RequestHelper::GetResourceByFrameName(FrameName::RADIO), isPinned, -1, true);
}

void RadioPage::searchButton_Click()
{
    ExpandSearchField();
}

void RadioPage::closeButton_Click()
{
    ExpandTileField();
}

void RadioPage::ExpandSearchField()
{
    toolBar.ExpandSearchField(wavoretViewModel ? wavoretViewModel->SizeController() : nullptr);
}

void RadioPage::ExpandTileField()
{
    toolBar.ExpandTileField(wavoretViewModel ? wavoretViewModel->SizeController() : nullptr);
}

void RadioPage::toolbarCommandBar_Click()
{
    // The favourite-style entries of the phone's menu come with the favourite lists.
    toolBar.ShowContextMenu();
}

// The tag is taken by value because the coroutine may outlive the caller's string. With "List"
// stored, a click on "List" saves nothing and reloads nothing, but still signals so that the check
// returns; a click on "SpacedTiles" saves it, signals and refreshes the page.
AsyncHandler RadioPage::layoutStyleMenuItem_Click(QString tag)
{
    // Compared before saving; afterwards the two would be equal and the refresh would be lost.
    const bool changed = tag != ApplicationSettings::LayoutStyle();
    if (changed)
        ApplicationSettings::SetLayoutStyle(tag);
    // Also when it stays: the click took the toggle's check away.
    checkedLayoutStyle = tag;
    Q_EMIT LayoutStyleChanged();
    if (const auto radio = changed ? RadioNavigation() : nullptr)
        co_await radio->RefreshRadioPage();
}

void RadioPage::displayedStreamSettingsButton_Click()
{
    if (wavoretViewModel)
        wavoretViewModel->FrameNavigator()->NavigateTo(FrameName::SETTING, {wavoretViewModel, nullptr, QString()});
}

void RadioPage::LoadLayoutStyleForToolCommandBar()
{
    const QString stored = ApplicationSettings::LayoutStyle();
    // A stored style without a toggle, say "Other", checks the tiles toggle; the setting itself is
    // not rewritten.
    checkedLayoutStyle = MENU_LAYOUT_STYLES.contains(stored) ? stored : SPACED_TILES;
    Q_EMIT LayoutStyleChanged();
}

void RadioPage::Current_SizeChanged()
{
    ActivateToolbarTriggers();
}

// Runs after loading starts and at each change of the window's width or height. Without a window
// the states stay as they were.
void RadioPage::ActivateToolbarTriggers()
{
    const QQuickItem *item = PageItem();
    const QQuickWindow *window = item ? item->window() : nullptr;
    if (window == nullptr)
        return;
    pageToolBarStates = GetToolBarStates(window->width(), window->height(), LocalSettings::DeviceFamily());
    toolBar.GoToWidthState(PageToolBarHelper::WidthStateName(pageToolBarStates.width));
    toolBar.GoToSizeState(PageToolBarHelper::SizeStateName(pageToolBarStates.size));
}

} // namespace Wavoret::Shared::Views
