#pragma once
// The station side of the playback units: fills a unit from a station's single view and carries out
// the station controls (the station page's start and play/pause, the footer's play/stop, play and
// stop from a context menu, previous and next). The player does the playing under its own lock; this
// decides which unit is copied where and when the footer shows.
//
// Used on the user interface thread; clicks are not serialised here.

#include "PlaybackNavigation.h"
#include "PlaybackStates.h"
#include "ResourcePlaybackType.h"

#include "modules/playback/IPlayerComponent.h"

#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}

namespace Wavoret::Shared::ViewModel::Playback {

class RadioPlayback {
public:
    using Station = std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity>;
    using IPlayerComponent = Modules::Playback::IPlayerComponent;

    // None is owned; all outlive the unit. sessionController may be null (no flag addresses then).
    RadioPlayback(ResourcePlaybackType &resourcePlaybackType, PlaybackStates &playbackStates,
                  const Modules::Session::SessionControllerModule *sessionController, PlaybackNavigation navigation,
                  IPlayerComponent &playerComponent);

    // HEADER and FOOTER fill those units; any other location the playing unit.
    void SetUnitData(const Station &stationView, Common::UnitLocation unitLocation);

    QCoro::Task<> PageLoadingPlayPauseClick();
    QCoro::Task<> HeaderPlayPauseButtonClick();
    QCoro::Task<> FooterPlayPauseStopButtonClick();
    QCoro::Task<> ContextPlayClick(std::shared_ptr<Types::Radio::BroadcastRadioListItem> broadcastRadioListItem);
    QCoro::Task<> ContextStopClick(Station broadcastRadioSingleStationEntity);
    QCoro::Task<> RadioNextPreviouse(Station broadcastRadioSingleStationEntity, bool currentPageIsPlayPage,
                                     bool immediatelyStartToPlay);
    QCoro::Task<> StartPlayRadio(Station singleStationEntity);
    QCoro::Task<> StopPlayRadio(Station singleStationEntity);

    // The list margin for a footer that shows (coexistence) or not.
    void SetCoexistenceWithFooter(bool coexistence);

private:
    static Station StationOf(const ViewUnit &unit);
    void HideFooter();
    void CopyToPlaying(ViewUnit &unit);
    QCoro::Task<> SpawnHeaderToFooter();

    ResourcePlaybackType &resourcePlaybackType;
    PlaybackStates &playbackStates;
    const Modules::Session::SessionControllerModule *sessionController;
    PlaybackNavigation navigation;
    IPlayerComponent &playerComponent;
};

} // namespace Wavoret::Shared::ViewModel::Playback
