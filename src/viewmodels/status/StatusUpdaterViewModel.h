#pragma once
// Carries the states of the item controllers into the interface: keeps one history entry per
// controller id, copies the state indexes into the header, footer and playing units and into the
// items of the page in front, sets the radio and podcast menu items' activity marks, passes the
// service's list refreshes on to the page navigation and its fresh station data into the lists and
// units. A one-second timer advances the units' play times and the ages of the now-playing records
// in the lists of the page in front.
//
// The notices of the controllers and the service arrive on their threads; each is handled on the
// user interface thread in the order raised. Lives on that thread; the navigation module makes one
// per activation and retires the previous one.

#include "ItemStatusUpdater.h"

#include "api/xmpp/XmppManager.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Playback {
class PlaybackControllerModule;
}
namespace Wavoret::Shared::ViewModel::Playback {
class PlaybackStates;
}

namespace Wavoret::Shared::ViewModel {

class DashboardNavigationViewModel;
class RadioNavigationViewModel;
class SplitViewShell;
class WavoretViewModel;
namespace RecordingTabViewModel {
class RecordNavigationViewModel;
}

class StatusUpdaterViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using ControllerStatus = ItemStatusUpdater::ControllerStatus;
    using History = ItemStatusUpdater::History;

    // What it works with, none owned; a missing one leaves its steps out.
    struct Parts {
        Modules::Playback::PlaybackControllerModule *PlaybackModule = nullptr;
        Modules::Navigation::NavigationControllerModule *NavigationModule = nullptr;
        SplitViewShell *PaneShell = nullptr;
    };

    // The root view model's playback and navigation modules and shell, which outlive it.
    explicit StatusUpdaterViewModel(WavoretViewModel &wavoretViewModel);
    explicit StatusUpdaterViewModel(Parts parts);

    const History &HistoryStatuses() const { return historyStatuses; }

    // Runs at once on the user interface thread; a call from another thread is posted there, so the
    // records the interface binds to change on that thread only.
    void Update(std::shared_ptr<ControllerStatus> newControllerStatus, Common::UpdateType updateType);
    // The history into the lists and single views of that page, then the video elements' places.
    void UpdatePageContentFromHistoryList(Common::FrameName activePage);

    // Retirement: no more notices are taken, the timer stops.
    void RemoveEventHandlers();
    void StartDispatcherTimer();
    void StopDispatcherTimer();
    // One second's advance; the timer's handler.
    void DispatcherTimer_Tick();

private:
    void AddEventHandlers();
    void UpdateUnits(const ControllerStatus &newControllerStatus);
    void CheckForTabActivities();
    Playback::PlaybackStates *States() const;
    std::shared_ptr<DashboardNavigationViewModel> DashboardNavigation() const;
    std::shared_ptr<RadioNavigationViewModel> RadioNavigation() const;
    std::shared_ptr<RecordingTabViewModel::RecordNavigationViewModel> RecordNavigation() const;
    void UpdateRecordedLocalLists();
    // The recording tab's recorded block anew, then the states into the page in front.
    QCoro::Task<> UpdateRecordedStreams();

    void StatusUpdater_OnControllerStatusWasChanged(const std::shared_ptr<ControllerStatus> &controllerStatus,
                                                    Common::UpdateType updateType);
    void StatusUpdater_OnControllerRequiresAboutNewFile(Common::ControllerType controllerType, bool updateOngoing);
    void StatusUpdater_OnControllerRequiresAboutRefreshNeeded(Common::ControllerType controllerType);
    void XmppManager_OnMessageRefreshItemReceived(const Api::Events::RefreshEvents &eventItems);
    void XmppManager_OnMessageStreamListReplaceItemReceived(const Api::Events::StationReplaceEvents &eventItems);
    void UpdateFromReplaceItem(Common::FrameName activePage, const Api::Events::StationReplaceEvents &eventItems);

    Parts parts;
    History historyStatuses;
    QTimer dispatcherTimer;
    QList<QMetaObject::Connection> eventHandlers;
};

} // namespace Wavoret::Shared::ViewModel
