#pragma once
// Builds the answers of the podcast area: podcast lists and the single podcast.

#include "api/broadcast/BroadcastItemParser.h"
#include "model/base/BroadcastAnswer.h"

namespace Wavoret::Api::Broadcast::Podcast {

class BroadcastPodcastFactory {
public:
    // Empty text unless the answer as a whole failed.
    QString GetBroadcastPodcastAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                      const QString &wavoretServer, const QString &broadcastType,
                                      const Common::FlatDictionary &typesDictionary) const;
    ParsedItems ParsePodcastBroadcastData(const QString &jsonText, const Common::FlatDictionary &typesDictionary,
                                          const QString &wavoretServer) const;
};

} // namespace Wavoret::Api::Broadcast::Podcast
