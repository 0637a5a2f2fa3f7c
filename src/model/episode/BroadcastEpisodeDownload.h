/*
 * Declares a record of twelve text members that all default to {}. Apart from TYPE, they have the
 * same names as those of BroadcastPodcastEpisodeDownload, but that class builds on
 * BroadcastBaseItem and this one directly on Record, so neither can stand in for the other.
 */
#pragma once
// The answer of the single-episode query: one episode's names, cover and media address.

#include "model/Record.h"

namespace Wavoret::Types::Podcast {

class BroadcastEpisodeDownload : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastEpisodeDownload, Wavoret::Model::Record, "Wavoret.Types.Podcast",
        member(QString, TYPE, {}),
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

} // namespace Wavoret::Types::Podcast
