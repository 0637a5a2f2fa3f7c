#pragma once
// One episode as the downloader, the player and the media controls need it: names, cover and the
// address of its media file.

#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Podcast::Episode {

class BroadcastPodcastEpisodeDownload : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastEpisodeDownload, Base::BroadcastBaseItem, "Wavoret.Types.Podcast.Episode",
        member(QString, author, {}),
        member(QString, displayPubDate, {}),
        member(QString, episodeDescription, {}),
        member(QString, episodeName, {}),
        member(QString, episodeUID, {}),
        member(QString, logo, {}),
        member(QString, mediaType, {}),
        member(QString, podcastName, {}),
        member(QString, podcastUID, {}),
        member(QString, url, {}),
        member(QString, web, {}))
};

} // namespace Wavoret::Types::Podcast::Episode
