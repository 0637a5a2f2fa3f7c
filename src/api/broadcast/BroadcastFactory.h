#pragma once
// Turns the text of a directory answer into a BroadcastAnswer: finds the view's type name in the
// "TYPES" table and hands the text to the factory of its area.

#include "api/broadcast/dashboard/BroadcastDashboardFactory.h"
#include "api/broadcast/episode/BroadcastEpisodeFactory.h"
#include "api/broadcast/other/BroadcastOtherFactory.h"
#include "api/broadcast/podcast/BroadcastPodcastFactory.h"
#include "api/broadcast/radio/BroadcastRadioFactory.h"
#include "model/base/BroadcastAnswer.h"

#include <memory>
#include <optional>

namespace Wavoret::Api::Broadcast {

class BroadcastFactory {
public:
    // Never null. An error record, an unknown view or an answer that fails as a whole gives the
    // empty answer; for the last, failure (when given) receives the reason. getPinned is not used.
    std::shared_ptr<Types::Base::BroadcastAnswer> GetBroadcastAnswer(const QString &jsonText,
                                                                     const QString &wavoretServer, bool getPinned,
                                                                     bool setColoredEdge,
                                                                     const QString &expectedBroadcastType = {},
                                                                     QString *failure = nullptr) const;
    // The first value of the table that names a view this factory builds.
    static std::optional<QString> GetBroadcastReturnType(const Common::FlatDictionary &typesDictionary);

private:
    Dashboard::BroadcastDashboardFactory dashboardFactory;
    Radio::BroadcastRadioFactory radioFactory;
    Podcast::BroadcastPodcastFactory podcastFactory;
    Episode::BroadcastEpisodeFactory episodeFactory;
    Other::BroadcastOtherFactory otherFactory;
};

} // namespace Wavoret::Api::Broadcast
