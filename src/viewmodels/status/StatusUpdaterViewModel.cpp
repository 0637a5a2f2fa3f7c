/*
 * Merges controller notices into one history and spreads the result over the interface. Queued
 * signals enter through the handlers; a status change goes to Update, which writes it into its
 * entry in historyStatuses, then into the units, the page in front and the menu items. Station
 * replacements and list refreshes bypass the history, and the timer is a separate path that only
 * counts seconds. These paths share the history, the units and the page models without a lock, so
 * all of them must run on this object's thread.
 */
#include "StatusUpdaterViewModel.h"

#include "DashboardStatusUpdater.h"
#include "EpisodeStatusUpdater.h"
#include "LocalStatusUpdater.h"
#include "MoreInfoStatusUpdater.h"
#include "RadioStatusUpdater.h"
#include "StationReplaceUpdater.h"

#include "viewmodels/SplitViewShell.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/playback/PlaybackStates.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"

#include "engine/state/ControllerStatusUpdater.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace Wavoret::Shared::ViewModel {

using Api::Events::XmppManager;
using Common::ControllerState;
using Common::ControllerType;
using Common::FrameName;
using Common::UnitType;
using Common::UpdateType;
using TabItemModel = ItemStatusUpdater::TabItemModel;
using Wavoret::Controller::ControllerStatusUpdater;

namespace {

// Asked anew at each use, since the page can change between two notices and during a wait.
FrameName PageInFront()
{
    return Model::ActivePageKeeper::Instance().ActivePage();
}

} // namespace

StatusUpdaterViewModel::StatusUpdaterViewModel(WavoretViewModel &wavoretViewModel)
    : StatusUpdaterViewModel(Parts{wavoretViewModel.PlaybackController(), wavoretViewModel.NavigationController(),
                                   wavoretViewModel.PaneShell()})
{
}

StatusUpdaterViewModel::StatusUpdaterViewModel(Parts parts) : parts(parts)
{
    // DispatcherTimer_Tick adds 1 per tick to times counted in seconds, so another interval would
    // make them run fast or slow.
    dispatcherTimer.setInterval(std::chrono::seconds(1));
    connect(&dispatcherTimer, &QTimer::timeout, this, &StatusUpdaterViewModel::DispatcherTimer_Tick);
    StartDispatcherTimer();
    AddEventHandlers();
}

void StatusUpdaterViewModel::AddEventHandlers()
{
    // Queued to this object on the user interface thread: the notices arrive there in the order
    // they were raised, and the publishers never wait for their handling (nor run it under their locks).
    auto &xmpp = XmppManager::Instance();
    auto &notifier = ControllerStatusUpdater::Instance();
    // Kept so that RemoveEventHandlers can cut exactly these connections. The list is assigned,
    // not extended, so remove the old ones before adding again.
    eventHandlers = {
        connect(&xmpp, &XmppManager::OnMessageRefreshItemReceived, this,
                &StatusUpdaterViewModel::XmppManager_OnMessageRefreshItemReceived, Qt::QueuedConnection),
        connect(&xmpp, &XmppManager::OnMessageStreamListReplaceItemReceived, this,
                &StatusUpdaterViewModel::XmppManager_OnMessageStreamListReplaceItemReceived, Qt::QueuedConnection),
        connect(&notifier, &ControllerStatusUpdater::OnControllerStatusWasChanged, this,
                &StatusUpdaterViewModel::StatusUpdater_OnControllerStatusWasChanged, Qt::QueuedConnection),
        connect(&notifier, &ControllerStatusUpdater::OnControllerRequiresAboutNewFile, this,
                &StatusUpdaterViewModel::StatusUpdater_OnControllerRequiresAboutNewFile, Qt::QueuedConnection),
        connect(&notifier, &ControllerStatusUpdater::OnControllerRequiresAboutRefreshNeeded, this,
                &StatusUpdaterViewModel::StatusUpdater_OnControllerRequiresAboutRefreshNeeded, Qt::QueuedConnection),
    };
}

// Cuts only the publishers' signals. The timer's connection is not in the list, so ticks go on
// until StopDispatcherTimer; retiring the object takes both calls.
void StatusUpdaterViewModel::RemoveEventHandlers()
{
    for (const auto &connection : std::as_const(eventHandlers))
        disconnect(connection);
    eventHandlers.clear();
}

void StatusUpdaterViewModel::StartDispatcherTimer()
{
    dispatcherTimer.stop();
    dispatcherTimer.start();
}

void StatusUpdaterViewModel::StopDispatcherTimer()
{
    dispatcherTimer.stop();
}

// Null without a playback module or when the module has no states. A non-null result therefore
// proves that the module is set, and callers that have checked it use parts.PlaybackModule
// unchecked.
Playback::PlaybackStates *StatusUpdaterViewModel::States() const
{
    return parts.PlaybackModule ? parts.PlaybackModule->States() : nullptr;
}

// This and the next two accessors give an empty pointer without a navigation module, and the
// callers then skip their step. The shared pointer keeps the view model alive while a caller works
// with it.
std::shared_ptr<DashboardNavigationViewModel> StatusUpdaterViewModel::DashboardNavigation() const
{
    return parts.NavigationModule ? parts.NavigationModule->DashboardNavigation() : nullptr;
}

std::shared_ptr<RadioNavigationViewModel> StatusUpdaterViewModel::RadioNavigation() const
{
    return parts.NavigationModule ? parts.NavigationModule->RadioNavigation() : nullptr;
}

std::shared_ptr<RecordingTabViewModel::RecordNavigationViewModel> StatusUpdaterViewModel::RecordNavigation() const
{
    return parts.NavigationModule ? parts.NavigationModule->RecordNavigation() : nullptr;
}

// The order matters: history entry, units, page, removal of an ended entry, then the menu marks.
// The page lists learn states only from the history, so an ended controller must still be in it
// while they are written, and must be gone before the marks are worked out.
void StatusUpdaterViewModel::Update(std::shared_ptr<ControllerStatus> newControllerStatus, UpdateType updateType)
{
    if (!newControllerStatus)
        return;
    // The posted call enters here again on the object's thread and passes this check. The lambda
    // holds the status, so the caller may drop its own pointer meanwhile.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, status = std::move(newControllerStatus), updateType] { Update(status, updateType); },
            Qt::QueuedConnection);
        return;
    }
    ControllerStatus &incoming = *newControllerStatus;
    const QString controllerId = incoming.ControllerId();
    const auto sameId = [&controllerId](const auto &entry) { return entry->ControllerId() == controllerId; };
    // The first notice for an id stores the incoming object itself, so entry and incoming are then
    // one object; a later notice with another object is copied into it. After this the search
    // below cannot fail, so its result is dereferenced unchecked.
    if (std::none_of(historyStatuses.cbegin(), historyStatuses.cend(), sameId))
        historyStatuses.append(newControllerStatus);
    const std::shared_ptr<ControllerStatus> entry = *std::find_if(historyStatuses.cbegin(), historyStatuses.cend(), sameId);

    const ControllerState state = incoming.ControllerStateIndex();
    const bool ended = state == ControllerState::STOPPED || state == ControllerState::ERROR;
    // An end concerns every part, whichever one the notice named. Example: a RECORDER notice in
    // state ERROR becomes an ALL notice in state STOPPED, reaches entry, units and page, and its
    // entry is then removed. An id not seen before is added and removed within the same call. The
    // state is set on the shared incoming object, so its other holders see STOPPED too.
    if (ended) {
        incoming.set_ControllerStateIndex(ControllerState::STOPPED);
        updateType = UpdateType::ALL;
    }
    switch (updateType) {
    case UpdateType::ALL:
        ItemStatusUpdater::CopyChangedIndexes(
            incoming, *entry, {UpdateType::CONTROLLER, UpdateType::PLAYER, UpdateType::RECORDER, UpdateType::DOWNLOADER});
        // Needed besides the call in UpdateUnits, which returns early when the module has no
        // states.
        if (parts.PlaybackModule)
            parts.PlaybackModule->SetCentrallPlayPauseStopIcons();
        UpdateUnits(incoming);
        break;
    case UpdateType::CONTROLLER:
        ItemStatusUpdater::CopyChangedIndexes(incoming, *entry, {UpdateType::CONTROLLER});
        break;
    case UpdateType::PLAYER:
    case UpdateType::RECORDER:
    case UpdateType::DOWNLOADER:
        // The entry takes only the part named by updateType, but UpdateUnits takes all four
        // indexes from the incoming status, so the sender must have filled in the others too.
        ItemStatusUpdater::CopyChangedIndexes(incoming, *entry, {updateType});
        UpdateUnits(incoming);
        break;
    }
    UpdatePageContentFromHistoryList(PageInFront());
    if (ended) {
        // a file of the recording tab keeps the state it was last given, also while another page is in front
        if (entry->ControllerType() == ControllerType::LOCAL)
            UpdateRecordedLocalLists();
        historyStatuses.removeOne(entry);
    }
    CheckForTabActivities();
}

// Several units can hold the same controller id, so the loop goes on after a match. A unit with
// another id keeps its indexes.
void StatusUpdaterViewModel::UpdateUnits(const ControllerStatus &newControllerStatus)
{
    Playback::PlaybackStates *states = States();
    if (states == nullptr)
        return;
    for (const auto &unit : {states->HeaderUnit(), states->FooterUnit(), states->PlayingUnit()}) {
        ControllerStatus &status = *unit->UnitStatus();
        if (status.ControllerId() != newControllerStatus.ControllerId())
            continue;
        // every assignment announces itself: the markup's triggers follow each one
        status.set_ControllerStateIndex(newControllerStatus.ControllerStateIndex());
        status.set_PlayerStateIndex(newControllerStatus.PlayerStateIndex());
        status.set_RecorderStateIndex(newControllerStatus.RecorderStateIndex());
        status.set_DownloaderStateIndex(newControllerStatus.DownloaderStateIndex());
    }
    parts.PlaybackModule->SetCentrallPlayPauseStopIcons();
}

// Works from what is left in the history, which is why Update calls it after dropping an ended
// entry. A shell that is set must have both items, as they are dereferenced unchecked.
void StatusUpdaterViewModel::CheckForTabActivities()
{
    if (parts.PaneShell == nullptr)
        return;
    TabItemModel &radioItem = *parts.PaneShell->RadioItem();
    TabItemModel &podcastItem = *parts.PaneShell->PodcastItem();
    RadioStatusUpdater::CheckForTabActivities(historyStatuses, radioItem);
    EpisodeStatusUpdater::CheckForTabActivities(historyStatuses, podcastItem);
    MoreInfoStatusUpdater::CheckForTabActivities(historyStatuses, radioItem, podcastItem);
}

// A page whose view model is absent is passed over, but the media player step at the end still
// runs, also for pages the switch does not name.
void StatusUpdaterViewModel::UpdatePageContentFromHistoryList(FrameName activePage)
{
    Playback::PlaybackStates *states = States();
    switch (activePage) {
    case FrameName::DASHBOARD:
        if (const auto dashboard = DashboardNavigation())
            DashboardStatusUpdater::UpdateDashboardItemsViewPart(historyStatuses,
                                                                 dashboard->BroadcastPageState()->InternalListViewData());
        break;
    case FrameName::RADIO:
        if (const auto radio = RadioNavigation())
            RadioStatusUpdater::UpdateRadioListView(historyStatuses, radio->BroadcastPageState()->InternalListViewData());
        break;
    case FrameName::SINGLE_RADIO:
        if (states != nullptr && states->HeaderUnit()->SingleView())
            RadioStatusUpdater::UpdateRadioSingleView(historyStatuses, *states->HeaderUnit()->UnitStatus());
        // the more-info lists (similar stations, shows and podcasts) join once the more-info model exists
        break;
    case FrameName::SINGLE_LOCAL:
        if (states != nullptr)
            LocalStatusUpdater::UpdateLocalSingleView(historyStatuses, *states->HeaderUnit()->UnitStatus());
        break;
    case FrameName::RECORD:
        // the downloaded episodes and the ongoing list join once their blocks exist
        UpdateRecordedLocalLists();
        break;
    // The podcast and episode pages join once their view models exist.
    default:
        break;
    }
    if (parts.PlaybackModule)
        parts.PlaybackModule->ManageMediaPlayerElements();
}

// Serves the RECORD page and, whatever page is in front, the end of a LOCAL controller. In the
// second case it must run before Update removes the entry, or the list would not learn of the
// stop.
void StatusUpdaterViewModel::UpdateRecordedLocalLists()
{
    if (const auto record = RecordNavigation())
        LocalStatusUpdater::UpdateLocalListView(historyStatuses, record->RecordedViewer()->MixedFiles());
}

// Two independent halves: the list of the page in front, then the three units on whatever page.
// The return for missing states stands between them so that the list is counted without a playback
// module too.
void StatusUpdaterViewModel::DispatcherTimer_Tick()
{
    // The station page's more-info lists and the ongoing recordings count here too once their
    // models exist.
    switch (PageInFront()) {
    case FrameName::DASHBOARD:
        if (const auto dashboard = DashboardNavigation())
            DashboardStatusUpdater::CountTimeForDashboardListView(dashboard->BroadcastPageState()->InternalListViewData());
        break;
    case FrameName::RADIO:
        if (const auto radio = RadioNavigation())
            RadioStatusUpdater::CountTimeForRadioListView(radio->BroadcastPageState()->InternalListViewData());
        break;
    default:
        break;
    }
    Playback::PlaybackStates *states = States();
    if (states == nullptr)
        return;
    // One duration serves all three units. 0 means it is not known, and the estimate is then left
    // to a later tick.
    const auto *player = parts.PlaybackModule->Player();
    const qint64 duration = player != nullptr ? player->Duration() : 0;
    for (const auto &unit : {states->PlayingUnit(), states->HeaderUnit(), states->FooterUnit()}) {
        if (unit->IsClear())
            continue;
        // a station's time is the age of its track, which goes on while it does not play
        if (unit->UnitType() == UnitType::RADIO) {
            unit->set_RemainingTime(unit->RemainingTime() + 1);
            continue;
        }
        if (!unit->UnitStatus()->IsPlayingInProgress())
            continue;
        // Despite its name the value counts up, one for each second played; a paused unit was
        // skipped above.
        unit->set_RemainingTime(unit->RemainingTime() + 1);
        const bool hasDuration = unit->UnitType() == UnitType::LOCAL || unit->UnitType() == UnitType::EPISODE;
        // A negative EstimatedTime marks a length not yet known. Example: with RemainingTime just
        // raised from 0 to 1, EstimatedTime -1 and duration 184500, the estimate becomes 184, the
        // fraction being dropped. It is then no longer negative, so later ticks leave it alone.
        if (unit->RemainingTime() > 0 && unit->EstimatedTime() < 0 && hasDuration && duration != 0)
            unit->set_EstimatedTime(static_cast<int>(duration / 1000));
    }
}

void StatusUpdaterViewModel::StatusUpdater_OnControllerStatusWasChanged(
    const std::shared_ptr<ControllerStatus> &controllerStatus, UpdateType updateType)
{
    Update(controllerStatus, updateType);
}

// The task is not awaited: the handler returns at its first suspension. A notice that comes while
// another page is in front is dropped, not kept for later.
void StatusUpdaterViewModel::StatusUpdater_OnControllerRequiresAboutNewFile(ControllerType controllerType, bool)
{
    // Only the recording tab lists new files; its ongoing and downloaded blocks join once they exist.
    if (PageInFront() == FrameName::RECORD && controllerType == ControllerType::RADIO)
        UpdateRecordedStreams();
}

QCoro::Task<> StatusUpdaterViewModel::UpdateRecordedStreams()
{
    // held: the next activation may replace it meanwhile
    const auto record = RecordNavigation();
    if (!record)
        co_return;
    // The coroutine does not keep this object alive while it waits. The pointer turns null if the
    // object is destroyed, so ask it before touching a member afterwards.
    QPointer<StatusUpdaterViewModel> self(this);
    co_await record->UpdateRecordedStreams();
    // The page is asked for again, as another may have come to the front during the wait.
    if (self)
        UpdatePageContentFromHistoryList(PageInFront());
}

void StatusUpdaterViewModel::StatusUpdater_OnControllerRequiresAboutRefreshNeeded(ControllerType controllerType)
{
    if (controllerType != ControllerType::RADIO || PageInFront() != FrameName::RADIO)
        return;
    if (const auto radio = RadioNavigation())
        radio->RefreshRadioPage();
}

void StatusUpdaterViewModel::XmppManager_OnMessageRefreshItemReceived(const Api::Events::RefreshEvents &eventItems)
{
    if (parts.NavigationModule == nullptr)
        return;
    if (const auto page = parts.NavigationModule->PageNavigation())
        page->RefreshFromXmppEvent(eventItems);
}

void StatusUpdaterViewModel::XmppManager_OnMessageStreamListReplaceItemReceived(
    const Api::Events::StationReplaceEvents &eventItems)
{
    UpdateFromReplaceItem(PageInFront(), eventItems);
}

// The lists get only the events for their own resource name, while header, footer and playing unit
// get the whole batch. The header is checked on SINGLE_RADIO alone, the footer and the playing
// unit on whatever page is in front.
void StatusUpdaterViewModel::UpdateFromReplaceItem(FrameName activePage,
                                                   const Api::Events::StationReplaceEvents &eventItems)
{
    using Replace = StationReplaceUpdater;
    Playback::PlaybackStates *states = States();
    switch (activePage) {
    case FrameName::DASHBOARD:
        if (const auto dashboard = DashboardNavigation())
            Replace::CheckListViewForItemReplacing(dashboard->BroadcastPageState()->InternalListViewData(),
                                                   Replace::GetByNeededResources(eventItems, QStringLiteral("dashboard")));
        break;
    case FrameName::RADIO:
        if (const auto radio = RadioNavigation())
            Replace::CheckListViewForItemReplacing(radio->BroadcastPageState()->InternalListViewData(),
                                                   Replace::GetByNeededResources(eventItems, QStringLiteral("radio")));
        break;
    case FrameName::SINGLE_RADIO:
        // the more-info lists ("suggestion", "showsAndPodcats") join once the more-info model exists
        if (states != nullptr)
            Replace::CheckHeaderForItemReplacing(*states->HeaderUnit(), eventItems);
        break;
    // The ongoing recordings (every event) join once their block exists.
    default:
        break;
    }
    if (states == nullptr)
        return;
    Replace::CheckFooterForItemReplacing(*states->FooterUnit(), eventItems);
    Replace::CheckPlaybackControllerForItemReplacing(*states->PlayingUnit(), parts.PlaybackModule->Brimvale(),
                                                     eventItems);
}

} // namespace Wavoret::Shared::ViewModel
