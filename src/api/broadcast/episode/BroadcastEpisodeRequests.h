#pragma once
// A podcast's episode list, a single episode and the data of an episode to download. These ask for
// every media type in English, whatever the podcast settings say.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast::Episode {

class BroadcastEpisodeRequests {
public:
    QCoro::Task<QString> GetEpisodeList(QString sessionId, QString wavoretServer, QString country, QString podcastUid,
                                        QString latitude, QString longitude);
    // tileCountDivider is not sent.
    QCoro::Task<QString> GetEpisodeSingleView(QString sessionId, QString wavoretServer, QString country,
                                              QString navigationUrl, QString latitude, QString longitude,
                                              QString resourceType, int tileCountDivider = -1);
    // country, latitude and longitude are not sent.
    QCoro::Task<QString> GetEpisodeForDownload(QString sessionId, QString wavoretServer, QString country,
                                               QString episodeUid, QString latitude, QString longitude);

private:
    QString mediaType = QStringLiteral("all");
    QString primaryLanguage = QStringLiteral("en");
};

} // namespace Wavoret::Api::Broadcast::Episode
