#pragma once
// Builds the answers of the episode area: episode lists, the single episode and the download entry.

#include "api/broadcast/BroadcastItemParser.h"
#include "model/base/BroadcastAnswer.h"

namespace Wavoret::Api::Broadcast::Episode {

class BroadcastEpisodeFactory {
public:
    // Empty text unless the answer as a whole failed.
    QString GetBroadcastEpisodeAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                      const QString &wavoretServer, const QString &broadcastType,
                                      const Common::FlatDictionary &typesDictionary) const;
    ParsedItems ParseEpisodeBroadcastData(const QString &jsonText, const Common::FlatDictionary &typesDictionary,
                                          const QString &wavoretServer) const;
};

} // namespace Wavoret::Api::Broadcast::Episode
