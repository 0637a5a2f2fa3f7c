/*
 * Combines the playback type and status with display texts and one slot each for a station, an
 * episode download and a local file.
 */
#pragma once
// What the system media controls show about the playing item, as a plain holder without a lock.

#include "model/enums/DirectoryEnums.h"
#include "model/enums/MediaPlaybackEnums.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

namespace Wavoret::Types::LivingItems {

// A fresh holder has type UNKNOWN, status Closed, empty texts and three empty records. Nothing in
// the class ties PlaybackType to the slot that is filled, so code that switches items has to keep
// the two in step and check a record before using it. Threads that share a holder must do their
// own locking.
class PlaybackInforForSMTC : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(PlaybackInforForSMTC, Wavoret::Model::Record, "Wavoret.Types.LivingItems",
        member(Common::PlaybackType, PlaybackType, Common::PlaybackType::UNKNOWN),
        member(QString, LatestInformationInJson, QStringLiteral("")),
        member(record(Wavoret::Types::Radio::BroadcastRadioSingleStationEntity), LatestRadioSingleView, {}),
        member(record(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisodeDownload), LatestEpisodeDownloadData, {}),
        member(record(Wavoret::Types::Local::BroadcastLocalSingleFileEntity), LatestLocalSingleView, {}),
        member(QString, ItemUid, QStringLiteral("")),
        member(QString, Artist, QStringLiteral("")),
        member(QString, Title, QStringLiteral("")),
        member(QString, CoverUrl, QStringLiteral("")),
        member(Common::MediaPlaybackStatus, SmtcPlaybackStatus, Common::MediaPlaybackStatus::Closed),
        member(Common::MediaPlaybackType, SmtcPlaybackType, Common::MediaPlaybackType::Unknown))
};

} // namespace Wavoret::Types::LivingItems
