#pragma once
// The live state of one item controller (station, episode or local file): what its player, recorder and
// downloader are doing. Controllers publish it; the directory records of playable items carry it as
// Status so that the pages show each item's state.

#include "model/Record.h"
#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Types::LivingItems {

class ControllerStatus : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ControllerStatus, Wavoret::Model::Record, "Wavoret.Types.LivingItems",
        member(QString, AdditionalId, QStringLiteral("")),
        member(QString, ControllerId, QStringLiteral("")),
        member(int, ControllerRevision, 0),
        // 0 is none of the controller states: a status nobody has published yet
        notifying(Common::ControllerState, ControllerStateIndex, Common::ControllerState{}),
        notifying(QString, ControllerStateText, QStringLiteral("")),
        notifying(Common::ControllerType, ControllerType, Common::ControllerType::UNKNOWN),
        notifying(Common::ShadowDownloaderState, DownloaderStateIndex, Common::ShadowDownloaderState::INACTIVE),
        notifying(int, DownloaderStateProgress, 0),
        notifying(QString, DownloaderStateText, QStringLiteral("")),
        notifying(Common::MediaType, MediaType, Common::MediaType::UNKNOWN),
        notifying(Common::ShadowPlayerState, PlayerStateIndex, Common::ShadowPlayerState::STOPPED),
        notifying(QString, PlayerStateText, QStringLiteral("")),
        notifying(Common::ShadowRecorderState, RecorderStateIndex, Common::ShadowRecorderState::STOPPED),
        notifying(QString, RecorderStateText, QStringLiteral("")))

    bool IsPlayingInProgress() const
    {
        using enum Common::ShadowPlayerState;
        const auto state = PlayerStateIndex();
        return state == CONNECTING || state == BUFFERING || state == PLAYING;
    }
    bool IsRecordingInProgress() const
    {
        using enum Common::ShadowRecorderState;
        const auto state = RecorderStateIndex();
        return state == CONNECTING || state == RECORD_WAIT || state == RECORDING;
    }
    bool IsRecordingInWait() const { return RecorderStateIndex() == Common::ShadowRecorderState::RECORD_WAIT; }
    bool IsDownloadingInProgress() const
    {
        return DownloaderStateIndex() == Common::ShadowDownloaderState::DOWNLOADING;
    }
};

} // namespace Wavoret::Types::LivingItems
