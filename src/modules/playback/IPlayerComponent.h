#pragma once
// What the playback module and the playback units need of the player component: the one switch that
// plays or stops a station, an episode or a local file, the repeat state, the volume and the mute
// flag of the media player, and the two events the module answers. Tests give a fake.

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Playback {

class IPlayerComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using Station = std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity>;
    using Episode = std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload>;
    using LocalFile = std::shared_ptr<Types::Local::BroadcastLocalSingleFileEntity>;

    // Serialised by the player: commands take effect in the order they arrive.
    virtual QCoro::Task<> SwitchThePlayback(Common::PlaybackType playbackType, Common::PlaybackCommand playbackCommand,
                                            Station singleStationView, Episode episodeDownloadData,
                                            LocalFile singleFileEntity) = 0;
    // 0 no repeat, 1 the current local file, 2 the local list from its start.
    virtual int RepeatState() const = 0;
    // 0..100; 0 mutes.
    virtual double Volume() const = 0;
    virtual void set_Volume(double value) = 0;
    // The media player's own mute flag, apart from the volume.
    virtual bool IsPlayerMuted() const = 0;
    virtual void SetPlayerMuted(bool muted) = 0;
    // Steps the repeat state on; a player without local files has nothing to repeat.
    virtual void SwitchRepeatOption() {}
    // Of what plays, in milliseconds; 0 while it is not known.
    virtual qint64 Duration() const { return 0; }

Q_SIGNALS:
    // A system media button, as the command it stands for (PLAY, PAUSE, STOP, NEXT, PREV).
    void OnSmtcButtonPressed(Wavoret::Common::PlaybackCommand button);
    // A local file has played to its end.
    void OnMediaFilePlaybackEnded();
    // A station that was to play could not be connected or played; its name.
    void OnStationStartFailed(const QString &stationName);
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
