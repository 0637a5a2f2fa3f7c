/*
 * Runs one station's page: it keeps the station that a navigation brings, hands it to the station
 * control and divides the content's height between that control and the more-info area.
 * OnNavigatedTo stores its data and posts singleRadioPage_Loaded, which lays the page out, gives
 * the control its station and lays out again; SetNavigationData swaps the station without a new
 * load. Content size changes start layouts only once a load has run to its end, while window size
 * changes drive the toolbar's states on a path of their own.
 */
#include "SingleRadioPage.h"

#include "PageToolBarHelper.h"

#include "common/ActionLocker.h"
#include "common/AsyncLock.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/AutoLocalSettings.h"
#include "common/settings/LocalSettings.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Wavoret::Shared::Views {

using Common::ActionLocker;
using Common::FrameName;
using Common::MoreInfoState;
using Common::PageToolBarSizes;
using Types::Radio::BroadcastRadioSingleStationEntity;

namespace {

// One for every station page: two layouts never interleave.
Common::AsyncLock &ContentLock()
{
    // Made at the first layout and kept until the program ends, so no page's end takes the lock
    // away from another page waiting for it.
    static Common::AsyncLock lock;
    return lock;
}

QString WidthStateName(SingleRadioPage::PageToolBarStates state)
{
    switch (state) {
    case SingleRadioPage::PageToolBarStates::ToolBar_State_548:
        return QStringLiteral("VisualSize_Desktop_ToolBar_548");
    case SingleRadioPage::PageToolBarStates::ToolBar_State_720:
        return QStringLiteral("VisualSize_Desktop_ToolBar_720");
    case SingleRadioPage::PageToolBarStates::ToolBar_State_900:
        return QStringLiteral("VisualSize_Desktop_ToolBar_900");
    case SingleRadioPage::PageToolBarStates::ToolBar_State_Phone:
        return QStringLiteral("VisualSize_Phone_ToolBar");
    // Serves ToolBar_State_0; GetToolBarStates never returns the unknown state, so that one does
    // not come here from ActivateToolbarTriggers.
    default:
        return QStringLiteral("VisualSize_Desktop_ToolBar_0");
    }
}

} // namespace

SingleRadioPage::SingleRadioPage(QQmlEngine &engine)
    : WavoretPage(engine, QStringLiteral("Views/SingleRadioPage.qml"), FrameName::SINGLE_RADIO)
{
    InitializeComponent();
    // SizedPageItem connects to its item only in its constructor, so the item has to exist by now;
    // one that came later would never be followed.
    sizedPage = std::make_unique<SizedPageItem>(PageItem());
    SetSupportsSetNavigationData(true);
    Common::AutoLocalSettings::SaveSettingsValue(QStringLiteral("appstate"), QStringLiteral("Active"));
}

void SingleRadioPage::OnNavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    // Held by a QPointer, which turns null when the view model is deleted; that is why the button
    // handlers test it at each click.
    wavoretViewModel = parameter.ViewModel;
    // Exactly a station: a view of a derived or another type leaves the previous station.
    if (parameter.Answer && parameter.Answer->IsSingleViewPresent(BroadcastRadioSingleStationEntity::staticMetaObject))
        broadcastRadioSingleStationEntity =
            std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(parameter.Answer->BroadcastSingleViewAnswer());
    if (wavoretViewModel)
        wavoretViewModel->PaneShell()->MarkOnly(*wavoretViewModel->PaneShell()->RadioItem());
    ActionLocker::Instance().UnlockActions();
    WatchWindow(true);
    singleRadioViewControl->SetDataContext(wavoretViewModel);
    Q_EMIT ViewModelChanged();
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("Navigated to the SingleRadioPage.xaml"), QString()});
    // Loaded comes once the frame shows the page, also when the frame comes back to it.
    QMetaObject::invokeMethod(this, [this] { singleRadioPage_Loaded(); }, Qt::QueuedConnection);
}

void SingleRadioPage::SetNavigationData(const ViewModel::NavigationTriple &parameter)
{
    // An answer of another kind is ignored as a whole: the station stays and no layout starts.
    if (!parameter.Answer || !parameter.Answer->IsSingleViewPresent(BroadcastRadioSingleStationEntity::staticMetaObject))
        return;
    broadcastRadioSingleStationEntity =
        std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(parameter.Answer->BroadcastSingleViewAnswer());
    // Runs from the event loop after the caller has returned, and not at all if the page is
    // deleted first. ShowNewStation reads the member when it runs, so two quick hand-overs both
    // show the later station.
    QTimer::singleShot(0, this, [this] { ShowNewStation(); });
}

QCoro::Task<> SingleRadioPage::ShowNewStation()
{
    const QPointer<SingleRadioPage> self(this);
    co_await singleRadioViewControl->SetViewData(broadcastRadioSingleStationEntity);
    if (!self)
        co_return;
    // The more-info panel is emptied here once it exists.
    co_await ActivateContentTriggers(true);
}

void SingleRadioPage::OnNavigatingFrom()
{
    // The load gave the size controller a raw pointer to sizedPage, which this page owns and which
    // ends with it, so it is withdrawn here.
    if (wavoretViewModel)
        wavoretViewModel->SizeController()->SetPage(nullptr);
    // From here on a size change only stores its heights, until the next load switches the layouts
    // on again.
    followsContentSize = false;
    ActionLocker::Instance().UnlockActions();
    WatchWindow(false);
}

// Drops the earlier connections in either case, so that coming back to the page does not double
// them; disconnecting one that was never made does nothing. With no window for the page's item,
// nothing is watched.
void SingleRadioPage::WatchWindow(bool watch)
{
    QObject::disconnect(windowWidthWatch);
    QObject::disconnect(windowHeightWatch);
    QQuickWindow *window = PageItem() ? PageItem()->window() : nullptr;
    if (!watch || window == nullptr)
        return;
    windowWidthWatch = connect(window, &QWindow::widthChanged, this, &SingleRadioPage::AppWindow_SizeChanged);
    windowHeightWatch = connect(window, &QWindow::heightChanged, this, &SingleRadioPage::AppWindow_SizeChanged);
}

AsyncHandler SingleRadioPage::singleRadioPage_Loaded()
{
    // The page can be deleted while one of the awaits below is pending. This pointer lives in the
    // coroutine and not in the page, so it can still be asked afterwards, before any member is
    // touched.
    const QPointer<SingleRadioPage> self(this);
    ActivateToolbarTriggers();
    if (wavoretViewModel) {
        Model::ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
        wavoretViewModel->SizeController()->SetPage(sizedPage.get());
        // Laid out before the station starts, so that it shows while it connects: the control takes
        // the height the page gives it, then arranges itself in it.
        co_await ActivateContentTriggers(false);
        if (!self)
            co_return;
        co_await singleRadioViewControl->ActivateContentTriggers();
        if (!self)
            co_return;
        co_await singleRadioViewControl->SetViewData(broadcastRadioSingleStationEntity);
        if (!self)
            co_return;
        // The more-info panel is initialised here once it exists.
        co_await ActivateContentTriggers(false);
        // The view model is tested again too: it can go during the awaits while the page stays.
        if (!self || !wavoretViewModel)
            co_return;
        if (const auto statusUpdater = wavoretViewModel->NavigationController()->StatusUpdater())
            statusUpdater->UpdatePageContentFromHistoryList(Model::ActivePageKeeper::Instance().ActivePage());
    }
    // Set last, so that size changes during the load do not start layouts of their own. It is also
    // set when there is no view model.
    followsContentSize = true;
}

void SingleRadioPage::ContentContainer_SizeChanged(double contentContainerHeight, double toolBarAreaHeight)
{
    // Stored even while the layout does not follow, because the layouts of the load read these two
    // members.
    contentHeight = contentContainerHeight;
    toolBarHeight = toolBarAreaHeight;
    // The layout is started but not awaited. While another one holds the lock it waits, and it
    // then uses the heights stored by that time, not those of this call.
    if (followsContentSize)
        ActivateContentTriggers(true);
}

QCoro::Task<> SingleRadioPage::ActivateContentTriggers(bool loadNewContent)
{
    const QPointer<SingleRadioPage> self(this);
    // Everything below reads the members after the lock is taken, so a layout that had to wait
    // works with current values. The guard releases the lock on each return, also when the page
    // has gone.
    const auto guard = co_await ContentLock().Lock();
    if (!self)
        co_return;
    const double available = contentHeight - toolBarHeight;
    // The panel's least height and its button take 236, so an available height up to 464 leaves no
    // more than 228 for the control and the more-info area is dropped. With a content of 600 and a
    // toolbar of 48, 552 are available and the area stays. Before the first size report both
    // heights are 0, which also ends here, with a control height of 0.
    if (available - MORE_INFO_AREA_MIN_HEIGHT - MORE_INFO_BUTTON_HEIGHT <= SINGLE_RADIO_VIEW_CONTROL_MIN_HEIGHT) {
        // Only the visibility changes; moreInfoState keeps its value, so an opened panel comes
        // back once the page is high enough.
        SetMoreInfoVisibility(false, false);
        set_SingleRadioControlHeight(available);
        set_MoreInfoControlHeight(0);
        co_return;
    }
    if (moreInfoState == MoreInfoState::ON) {
        set_SingleRadioControlHeight(SINGLE_RADIO_VIEW_CONTROL_MIN_HEIGHT);
        // With loadNewContent the panel's selected tab loads here, once the panel exists. That request
        // ends within the connector's own time-outs, so the lock is never held for ever.
        Q_UNUSED(loadNewContent)
        SetMoreInfoVisibility(true, true);
        // With 552 available this is 552 - 228 - 36 = 288. It is above 200 in this branch, because
        // the check above lets through only heights over 464.
        set_MoreInfoControlHeight(available - SINGLE_RADIO_VIEW_CONTROL_MIN_HEIGHT - MORE_INFO_BUTTON_HEIGHT);
    } else {
        // The closed panel leaves everything but its button to the control: 516 of 552.
        set_SingleRadioControlHeight(available - MORE_INFO_BUTTON_HEIGHT);
        SetMoreInfoVisibility(true, false);
        set_MoreInfoControlHeight(0);
    }
}

void SingleRadioPage::SetMoreInfoVisibility(bool button, bool control)
{
    // Both flags share one signal, which is raised only when at least one of them changes.
    if (button == moreInfoButtonVisible && control == moreInfoControlVisible)
        return;
    moreInfoButtonVisible = button;
    moreInfoControlVisible = control;
    Q_EMIT MoreInfoVisibilityChanged();
}

// Unlike the visibility, a height is announced at every call, even when the value is the same: by
// the property's own signal for bindings, and by name through RaisePropertyChanged.
void SingleRadioPage::set_SingleRadioControlHeight(double value)
{
    singleRadioControlHeight = value;
    Q_EMIT SingleRadioControlHeightChanged();
    RaisePropertyChanged(QStringLiteral("SingleRadioControlHeight"));
}

void SingleRadioPage::set_MoreInfoControlHeight(double value)
{
    moreInfoControlHeight = value;
    Q_EMIT MoreInfoControlHeightChanged();
    RaisePropertyChanged(QStringLiteral("MoreInfoControlHeight"));
}

AsyncHandler SingleRadioPage::moreInfoButton_Click()
{
    // Flipped before the lock is awaited. Two clicks while another layout holds the lock turn OFF
    // to ON and back to OFF, and both waiting layouts then apply OFF.
    moreInfoState = moreInfoState == MoreInfoState::ON ? MoreInfoState::OFF : MoreInfoState::ON;
    co_await ActivateContentTriggers(true);
}

void SingleRadioPage::favButton_Click()
{
    // The same as the station control's own favourite button.
    singleRadioViewControl->favButton_Click();
}

AsyncHandler SingleRadioPage::banButton_Click()
{
    if (!wavoretViewModel)
        co_return;
    // The target comes from the playback state's header unit, not from the station this page was
    // given. If that unit's single view is not a station, the cast gives null and the click does
    // nothing.
    const auto &unit = *wavoretViewModel->PlaybackController()->States()->HeaderUnit();
    const auto station = std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(unit.SingleView());
    const auto pageNavigation = wavoretViewModel->NavigationController()->PageNavigation();
    if (!station || !station->data() || !station->data()->stream() || !pageNavigation)
        co_return;
    // The flag passed is the station's present blacklist state, not the wanted one.
    co_await pageNavigation->BanUnbanExecute(FrameName::SINGLE_RADIO, station->data()->stream()->isBlacklisted(),
                                             unit.ItemId(), true, QString());
}

AsyncHandler SingleRadioPage::backButton_Click()
{
    if (wavoretViewModel)
        co_await wavoretViewModel->NavigationController()->PageNavigation()->RadioBackButtonExecute();
}

AsyncHandler SingleRadioPage::homeButton_Click()
{
    if (!wavoretViewModel)
        co_return;
    // On mobile the frame goes straight to the dashboard with an empty answer; the other families
    // leave the way home to the page navigation.
    if (Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::MOBILE) {
        // the dashboard's list is emptied here too, once the dashboard has one
        wavoretViewModel->FrameNavigator()->NavigateTo(FrameName::DASHBOARD, {wavoretViewModel, nullptr, QString()});
        co_return;
    }
    co_await wavoretViewModel->NavigationController()->PageNavigation()->RadioHomeButtonExecute();
}

void SingleRadioPage::searchButton_Click()
{
    // The call is made without a view model too; the helper then gets null as the size controller.
    toolBar.ExpandSearchField(wavoretViewModel ? wavoretViewModel->SizeController() : nullptr);
}

void SingleRadioPage::closeButton_Click()
{
    toolBar.ExpandTileField(wavoretViewModel ? wavoretViewModel->SizeController() : nullptr);
}

void SingleRadioPage::toolbarCommandBar_Click()
{
    toolBar.ShowContextMenu();
}

void SingleRadioPage::displayedStreamSettingsButton_Click()
{
    if (wavoretViewModel)
        wavoretViewModel->FrameNavigator()->NavigateTo(FrameName::SETTING, {wavoretViewModel, nullptr, QString()});
}

// Each bound belongs to the wider state: 719 gives ToolBar_State_548 and 720 gives
// ToolBar_State_720.
SingleRadioPage::PageToolBarStates SingleRadioPage::GetToolBarStates(double windowWidth)
{
    if (windowWidth < 548)
        return PageToolBarStates::ToolBar_State_0;
    if (windowWidth < 720)
        return PageToolBarStates::ToolBar_State_548;
    if (windowWidth < 900)
        return PageToolBarStates::ToolBar_State_720;
    return PageToolBarStates::ToolBar_State_900;
}

PageToolBarSizes SingleRadioPage::GetToolBarSizes(double windowHeight) const
{
    if (pageToolBarStates == PageToolBarStates::ToolBar_State_0 || windowHeight < 548)
        return PageToolBarSizes::ToolBar_Desktop_Size_Small;
    return PageToolBarSizes::ToolBar_Desktop_Size_Big;
}

void SingleRadioPage::AppWindow_SizeChanged()
{
    ActivateToolbarTriggers();
}

void SingleRadioPage::ActivateToolbarTriggers()
{
    const QQuickWindow *window = PageItem() ? PageItem()->window() : nullptr;
    // Without a window the default size is -1 by -1, which gives ToolBar_State_0 and, as the
    // height is below 548, the small size.
    const QSize bounds = window ? window->size() : QSize();
    // The size state follows the width state stored before this activation.
    const PageToolBarStates widthState = GetToolBarStates(bounds.width());
    // When a window 800 high narrows from 600 to 500, this call still sees the 548 state and gives
    // the big size; the next activation sees ToolBar_State_0 and gives the small one.
    const PageToolBarSizes sizeState = GetToolBarSizes(bounds.height());
    // The stored width state starts as unknown, so the first activation always sends one to the
    // toolbar. The size state starts as small, so the toolbar first hears of it when it becomes
    // big.
    if (widthState != pageToolBarStates) {
        pageToolBarStates = widthState;
        toolBar.GoToWidthState(WidthStateName(widthState));
    }
    if (sizeState != pageToolBarSizes) {
        pageToolBarSizes = sizeState;
        toolBar.GoToSizeState(sizeState == PageToolBarSizes::ToolBar_Desktop_Size_Big
                                  ? QStringLiteral("VisualSize_Desktop_ToolBar_Big_Size")
                                  : QStringLiteral("VisualSize_Desktop_ToolBar_Small_Size"));
    }
}

} // namespace Wavoret::Shared::Views
