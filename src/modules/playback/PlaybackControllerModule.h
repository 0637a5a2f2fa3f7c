#pragma once
// Playback control for pages, commands and the system media buttons: routes the header's, the footer's,
// the context menus' and the media buttons' play, stop, next and previous to the playback unit of the
// item's kind, stopping what plays of another kind first; decides per page in front whether the footer
// shows and what the header and footer show, with their central icons; places the video elements;
// mutes; keeps the remaining time after a seek; replays or moves on at the end of a local file; opens
// the footer's item.
//
// The station unit is the one kind built so far: header, footer and menu actions for episodes and
// local files only stop a playing station before them. Every handler ends quietly when a unit, view or
// answer it needs is missing. Used on the user interface thread; holds no lock of its own.

#include "IPlaybackControl.h"
#include "IPlayerComponent.h"
#include "VideoElementsBox.h"

#include "viewmodels/playback/BrimvaleUpdater.h"
#include "viewmodels/playback/PlaybackNavigation.h"
#include "viewmodels/playback/PlaybackStates.h"
#include "viewmodels/playback/RadioPlayback.h"
#include "viewmodels/playback/ResourcePlaybackType.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastSingleView.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
class IFrame;
class WavoretViewModel;
}
namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Request {
class RequestControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Controller {
class ControllersOperationModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Playback {

class PlaybackControllerModule : public QObject, public IPlaybackControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::ViewModel::Playback::PlaybackStates *States READ States NOTIFY StatesChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Playback::IPlayerComponent *Player READ Player NOTIFY PlayerChanged)

public:
    using PlaybackStates = ViewModel::Playback::PlaybackStates;
    using RadioPlayback = ViewModel::Playback::RadioPlayback;
    using ViewUnit = ViewModel::Playback::ViewUnit;
    // Makes the player of one activation; without one the module makes a PlayerComponent over the
    // session, request and controller modules it is activated with.
    using PlayerFactory = std::function<std::unique_ptr<IPlayerComponent>()>;

    explicit PlaybackControllerModule(PlayerFactory createPlayer = {}, ViewModel::Playback::PlaybackNavigation navigation = {},
                                      VideoElementsBox::ElementFactory createVideoElement = {});
    ~PlaybackControllerModule() override;

    // Each activation makes a new player, new states and new units.
    void ActivateModule(Session::SessionControllerModule *sessionController, Request::RequestControllerModule *requestController,
                        Controller::ControllersOperationModule *controllersController,
                        FrameNavigatorViewModel *frameNavigator, Navigation::NavigationControllerModule *navigationController);

    IPlayerComponent *Player() const override { return playerComponent.get(); }
    PlaybackStates *States() const { return playbackStates.get(); }
    RadioPlayback *Radio() const { return radioPlayback.get(); }
    // The picture behind the pages; the units' covers reach it unless the navigation given takes them.
    ViewModel::Playback::BrimvaleUpdater *Brimvale() const { return brimvaleUpdater.get(); }
    VideoElementsBox *VideoBox() const { return videoElementsBox.get(); }
    const ViewModel::Playback::ResourcePlaybackType &ResourceType() const { return resourcePlaybackType; }

    void SetUnitData(const std::shared_ptr<Types::Base::BroadcastSingleView> &singleView, Common::UnitLocation unitLocation);
    void ShowHideFooter();
    void SetCentrallPlayPauseStopIcons();
    void ManageMediaPlayerElements();
    void SetCoexistenceWithFooter(bool coexistence);
    // Both show the item that plays.
    bool IsViewContainsPlayingUnit(const ViewUnit &unit1, const ViewUnit &unit2) const;

    QCoro::Task<> HeaderPlayPauseButtonClick();
    QCoro::Task<> FooterPlayPauseStopButtonClick() override;
    QCoro::Task<> ContextPlayPauseButtonClick(std::shared_ptr<Types::Base::BroadcastBaseItem> broadcastItem) override;
    // button: the command a system media button stands for.
    QCoro::Task<> SmtcCommandButtonClick(Common::PlaybackCommand button);
    QCoro::Task<> NavigateNextPreviouse(Common::RequestType navigationDirection, QString resource, bool callFromFooter,
                                        bool currentPageIsPlayPage, bool immediatelyStartToPlay) override;
    // For an activation that names an item: stops what plays unless it is that item.
    QCoro::Task<> StopAllPlaybacks(QString itemUid, QString broadcastType);
    void SynchroniseRemainingTime(int positionInSeconds);
    void MuteUnmutePlayback() override;
    // Opens the page of the footer's item.
    QCoro::Task<> SpawnFromFooter(WavoretViewModel *wavoretViewModel, IFrame *frame);

    QCoro::Task<> Player_OnSmtcButtonPressed(Common::PlaybackCommand button);
    QCoro::Task<> Player_OnMediaFilePlaybackEnded();

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void StatesChanged();
    void PlayerChanged();

private:
    ViewUnit &Header() const { return *playbackStates->HeaderUnit(); }
    ViewUnit &Footer() const { return *playbackStates->FooterUnit(); }
    ViewUnit &Playing() const { return *playbackStates->PlayingUnit(); }
    RadioPlayback::Station PlayingStation() const;
    bool IsActive() const;
    void CopyPlayingTo(ViewUnit &target, bool copyStateOnly);
    void SetFooterVisible(bool visible);
    void SetCovers(const QString &cover, const QString &logo);
    // A playing station stops before something of another kind starts.
    QCoro::Task<> StopPlayingStation();
    void Raise(const char *name, void (PlaybackControllerModule::*changed)());

    PlayerFactory createPlayer;
    // As given; requests left unbound go to the navigation module's view models.
    ViewModel::Playback::PlaybackNavigation navigation;
    ViewModel::Playback::PlaybackNavigation boundNavigation;
    VideoElementsBox::ElementFactory createVideoElement;
    FrameNavigatorViewModel *frameNavigator = nullptr;
    Session::SessionControllerModule *sessionController = nullptr;
    Request::RequestControllerModule *requestController = nullptr;
    Navigation::NavigationControllerModule *navigationController = nullptr;
    Controller::ControllersOperationModule *controllersController = nullptr;
    std::unique_ptr<IPlayerComponent> playerComponent;
    ViewModel::Playback::ResourcePlaybackType resourcePlaybackType;
    std::unique_ptr<PlaybackStates> playbackStates;
    std::unique_ptr<RadioPlayback> radioPlayback;
    std::unique_ptr<ViewModel::Playback::BrimvaleUpdater> brimvaleUpdater;
    std::unique_ptr<VideoElementsBox> videoElementsBox;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
