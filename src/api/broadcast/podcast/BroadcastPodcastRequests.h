#pragma once
// The podcast directory pages (home, languages, categories).

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast::Podcast {

class BroadcastPodcastRequests {
public:
    // An empty navigation path sends nothing.
    QCoro::Task<QString> GetViewData(QString sessionId, QString wavoretServer, QString country, QString navigationUrl,
                                     QString latitude, QString longitude, QString resourceType, int tilecountdivider);
};

} // namespace Wavoret::Api::Broadcast::Podcast
