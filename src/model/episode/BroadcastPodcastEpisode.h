#pragma once
// A podcast episode as the service lists it, with the live state of its controller.

#include "model/Record.h"
#include "model/living/ControllerStatus.h"

namespace Wavoret::Types::Podcast::Episode {

class BroadcastPodcastEpisode : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastEpisode, Wavoret::Model::Record, "Wavoret.Types.Podcast.Episode",
        notifying(record(Wavoret::Types::LivingItems::ControllerStatus), Status,
                  std::make_shared<LivingItems::ControllerStatus>()),
        member(QString, TYPE, {}),
        member(QString, displayPubDate, {}),
        member(QString, episodeDescription, {}),
        member(QString, episodeName, {}),
        member(QString, episodeUID, {}),
        member(QString, mediaType, {}),
        member(QString, podcastUID, {}))
};

} // namespace Wavoret::Types::Podcast::Episode
