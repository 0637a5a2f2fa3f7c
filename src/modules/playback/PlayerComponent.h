#pragma once
// The one place where audible playback starts and stops: a station (from its reader's player
// channel), an episode (from its address) or a local file (from the recordings or podcasts folder),
// one at a time through the process's media player. Each switch takes the item's controller from the
// registry as the playing one and stops those that played before; the player's state is mirrored
// into the bindable properties and the playing controller's state, play and stop of stations and
// episodes are reported to the service, and the system media controls follow.
//
// A station shows PLAYING only once the player has buffered it; a start that fails puts the
// controller's player state back to STOPPED and is logged. Used on the main thread.

#include "IPlayerComponent.h"

#include "model/enums/MediaPlaybackEnums.h"
#include "model/living/ControllerStatus.h"
#include "model/smtc/CustomSmtcInfo.h"
#include "engine/controller/ItemController.h"

#include <QMediaPlayer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace Wavoret::Types::Radio {
class BroadcastRadioStream;
}
namespace Wavoret::Shared::ViewModel::Modules::Controller {
class ControllersOperationModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Request {
class RequestControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC {
class CustomSmtcWorker;
}
namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {
class MediaStream;
}

namespace Wavoret::Shared::ViewModel::Modules::Playback {

class PlayerComponent : public Wavoret::Shared::ViewModel::Modules::Playback::IPlayerComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Common::MediaType CurrentMediaType READ CurrentMediaType NOTIFY PropertyChanged)
    Q_PROPERTY(Wavoret::Common::ShadowPlayerState CurrentPlaybackState READ CurrentPlaybackState NOTIFY PropertyChanged)
    Q_PROPERTY(double Volume READ Volume WRITE set_Volume NOTIFY PropertyChanged)
    Q_PROPERTY(bool IsMuted READ IsMuted WRITE set_IsMuted NOTIFY PropertyChanged)
    Q_PROPERTY(bool IsFullWindow READ IsFullWindow WRITE set_IsFullWindow NOTIFY PropertyChanged)
    Q_PROPERTY(int RepeatState READ RepeatState NOTIFY PropertyChanged)
    Q_PROPERTY(qint64 Position READ Position NOTIFY PropertyChanged)
    Q_PROPERTY(qint64 Duration READ Duration NOTIFY PropertyChanged)
    Q_PROPERTY(int NaturalDurationInSeconds READ NaturalDurationInSeconds NOTIFY PropertyChanged)

public:
    using ItemController = Wavoret::Controller::ItemController;
    using ControllerStatus = Types::LivingItems::ControllerStatus;
    using CustomSmtcInfo = SMTC::CustomSmtcInfo;
    // How long a station may take from a started controller to a full pre-buffer.
    static constexpr std::chrono::milliseconds STATION_START_LIMIT{15000};

    PlayerComponent(Session::SessionControllerModule &sessionController,
                    Request::RequestControllerModule &requestController,
                    Controller::ControllersOperationModule &controllersModule, QObject *parent = nullptr);
    ~PlayerComponent() override;

    QCoro::Task<> SwitchThePlayback(Common::PlaybackType playbackType, Common::PlaybackCommand playbackCommand,
                                    Station singleStationView, Episode episodeDownloadData,
                                    LocalFile singleFileEntity) override;
    // True when the item started to play.
    QCoro::Task<bool> Play(Common::PlaybackType playbackType, Station singleStationView, Episode episodeDownloadData,
                           LocalFile singleFileEntity);
    QCoro::Task<> StopThePlayback();
    QCoro::Task<bool> PlayRadioItem(Station singleStationView);
    QCoro::Task<bool> PlayEpisodeItem(Episode episodeDownloadData);
    QCoro::Task<bool> PlayLocalItem(LocalFile singleFileEntity);
    QCoro::Task<> LazyStop(std::shared_ptr<ItemController> itemController);

    void SwitchRepeatOption() override;
    void TurnOnOffFullWindow(bool) {}

    Common::MediaType CurrentMediaType() const { return currentMediaType; }
    Common::ShadowPlayerState CurrentPlaybackState() const { return currentPlaybackState; }
    void set_CurrentPlaybackState(Common::ShadowPlayerState value);
    double Volume() const override;
    // Stored as given; the player gets value / 100 and 0 or less mutes.
    void set_Volume(double value) override;
    bool IsMuted() const { return isMuted; }
    void set_IsMuted(bool value);
    bool IsPlayerMuted() const override;
    void SetPlayerMuted(bool muted) override;
    bool IsFullWindow() const { return isFullWindow; }
    void set_IsFullWindow(bool value);
    int RepeatState() const override { return repeatState; }
    void set_RepeatState(int value) { repeatState = value; }
    // milliseconds
    qint64 Position() const { return position; }
    qint64 Duration() const override { return duration; }
    int NaturalDurationInSeconds() const { return naturalDurationInSeconds; }
    const std::shared_ptr<CustomSmtcInfo> &SmtcInfo() const { return smtcInfo; }
    QMediaPlayer *CurrentPlayer() const { return currentPlayer; }
    MediaStreams::MediaStream *CurrentStationSource() const { return stationSource.get(); }

    // Seams for tests.
    void SetStationStartLimit(std::chrono::milliseconds limit) { stationStartLimit = limit; }
    void SetPreBufferBytes(qint64 bytes) { preBufferBytes = bytes; }
    void SetEndedFileWait(std::chrono::milliseconds step) { endedFileWait = step; }

Q_SIGNALS:
    void PropertyChanged(const QString &propertyName);

private:
    void StopMediaPlayer();
    void SetZeroPosition();
    void SetTempStopPlaybackState();
    std::shared_ptr<ControllerStatus> SetTempPlayPlaybackState(const QString &controllerId,
                                                               const QString &additionalID,
                                                               Common::ControllerType controllerType);
    // A station that did not start: its shown state goes back to STOPPED, the log says why and the
    // person is told.
    void FailedStationStart(const std::shared_ptr<ControllerStatus> &shownStatus,
                            const Types::Radio::BroadcastRadioStream &stream, const QString &why);
    QCoro::Task<bool> WaitForPreBuffer(const std::shared_ptr<ItemController> &controller);
    void UpdatePlaybackStateInDifferentThread(const QString &controllerId, Common::BroadcastType broadcastType,
                                              const QString &newState);
    void SetAudioCategoryDueMediaType(const QString &mediaType);
    void InitializeSystemMediaTransportControls();
    void UpdateSmtcInBackground(Common::MediaPlaybackStatus status);
    void SetSource(const QUrl &url);
    void ReleaseStationSource();

    void Player_MediaStatusChanged(QMediaPlayer::MediaStatus status);
    void Player_PositionChanged(qint64 value);
    void Player_DurationChanged(qint64 value);
    QCoro::Task<> CurrentPlayer_MediaFailed();
    QCoro::Task<> CurrentPlayer_MediaEnded();
    void Notify(const char *propertyName) { emit PropertyChanged(QString::fromLatin1(propertyName)); }

    Session::SessionControllerModule &sessionController;
    Request::RequestControllerModule &requestController;
    Controller::ControllersOperationModule &controllersModule;
    QMediaPlayer *currentPlayer;
    std::shared_ptr<CustomSmtcInfo> smtcInfo;
    // Shared with the background writes, which may outlive the component: the write that lets it go
    // last ends it on a pool thread. Nothing is ever posted to it; its one slot, the event channel's
    // station changes, is called directly on that channel's thread.
    std::shared_ptr<SMTC::CustomSmtcWorker> smtcWorker;
    std::unique_ptr<MediaStreams::MediaStream> stationSource;
    QList<QMetaObject::Connection> playerConnections;
    Common::MediaType currentMediaType = Common::MediaType::UNKNOWN;
    bool isTimeMustBeCount = false;
    int naturalDurationInSeconds = 0;
    qint64 position = 0;
    qint64 duration = 0;
    Common::ShadowPlayerState currentPlaybackState = Common::ShadowPlayerState::STOPPED;
    double volume = 100.0;
    bool isMuted = false;
    bool isFullWindow = false;
    int repeatState = 0;
    std::chrono::milliseconds stationStartLimit = STATION_START_LIMIT;
    qint64 preBufferBytes;
    std::chrono::milliseconds endedFileWait{500};
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
