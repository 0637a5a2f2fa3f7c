/*
 * Combines a podcast's descriptive fields with a Status record, the one member here declared as
 * notifying.
 */
#pragma once
// A podcast as the service lists it, with the live state of the controllers that work on it.

#include "model/Record.h"
#include "model/living/ControllerStatus.h"

namespace Wavoret::Types::Podcast::Podcast {

// Status starts as a real ControllerStatus, so it can be read before any controller has published.
// TYPE, logo and web start as null strings, the other texts as empty but non-null ones: isEmpty
// treats both alike, isNull does not. TYPE is text here, though an int in MediaTrackTags.
class BroadcastPodcastPodcast : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastPodcast, Wavoret::Model::Record, "Wavoret.Types.Podcast.Podcast",
        notifying(record(Wavoret::Types::LivingItems::ControllerStatus), Status,
                  std::make_shared<LivingItems::ControllerStatus>()),
        member(QString, TYPE, {}),
        member(QString, author, QStringLiteral("")),
        member(int, episodeCount, 0),
        member(QString, language, QStringLiteral("")),
        member(QString, logo, {}),
        member(int, logo_h, 0),
        member(int, logo_w, 0),
        member(QString, mediaType, QStringLiteral("")),
        member(QString, podcastDescription, QStringLiteral("")),
        member(QString, podcastName, QStringLiteral("")),
        member(QString, podcastUID, QStringLiteral("")),
        member(QString, web, {}))
};

} // namespace Wavoret::Types::Podcast::Podcast
