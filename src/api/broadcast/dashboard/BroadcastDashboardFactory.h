#pragma once
// Builds the dashboard's start view: stations, pinned entries, favourite lists, labels and podcasts,
// all with the left rail.

#include "api/broadcast/BroadcastItemParser.h"
#include "model/base/BroadcastAnswer.h"

namespace Wavoret::Api::Broadcast::Dashboard {

class BroadcastDashboardFactory {
public:
    // Empty text unless the answer as a whole failed.
    QString GetBroadcastDashboardAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                        const QString &wavoretServer,
                                        const Common::FlatDictionary &typesDictionary) const;
    ParsedItems ParseBroadcastData(const QString &jsonText, const Common::FlatDictionary &typesDictionary,
                                   const QString &wavoretServer) const;
};

} // namespace Wavoret::Api::Broadcast::Dashboard
