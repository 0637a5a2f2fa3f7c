#pragma once
// One entry of the episode download history file: the background download and the episode it fetches.

#include "model/Record.h"

namespace Wavoret::Types::LivingItems {

class DownloadingItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DownloadingItem, Wavoret::Model::Record, "Wavoret.Types.LivingItems",
        member(QString, DownloadGuid, {}),
        member(QString, EpisodeCover, {}),
        member(QString, EpisodeDownloadingName, {}),
        member(QString, EpisodeMediaType, {}),
        member(QString, EpisodeOriginName, {}),
        member(QString, EpisodePubDate, {}),
        member(QString, EpisodeUid, {}),
        member(QString, EpisodeUrl, {}),
        member(QString, PodcastOriginName, {}))
};

} // namespace Wavoret::Types::LivingItems
