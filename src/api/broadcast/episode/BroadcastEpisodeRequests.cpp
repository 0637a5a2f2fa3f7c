/*
 * Builds the addresses for episode lists, single episodes and downloads and sends them through the
 * local Get, which puts the class name before the operation for the log. The methods are ordinary
 * functions that finish the path before the task is created, so the task holds its own copies and
 * does not refer to the request object. Media type and language, where sent, come from the
 * object's members.
 */
#include "api/broadcast/episode/BroadcastEpisodeRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"

namespace Wavoret::Api::Broadcast::Episode {

using A = DirectoryAddress;

namespace {

// The strings are this function's own copies and can be moved on. The operation name is turned
// into a QString before Send is called, so the pointer need not outlive this call.
QCoro::Task<QString> Get(const char *operation, QString sessionId, QString server, QString path)
{
    return DirectoryCall::Send(
        DirectoryCall::Get(QStringLiteral("BroadcastEpisodeRequests : ") + QLatin1String(operation), std::move(server),
                           std::move(sessionId), std::move(path)));
}

} // namespace

QCoro::Task<QString> BroadcastEpisodeRequests::GetEpisodeList(QString sessionId, QString wavoretServer, QString country,
                                                              QString podcastUid, QString latitude, QString longitude)
{
    return Get("GetEpisodeList", sessionId, wavoretServer,
               QStringLiteral("/broadcast/podcast/PodcastEpisodeList?&podcastUID=") + A::Value(podcastUid) +
                   QStringLiteral("&mediaType=") + mediaType + QStringLiteral("&primaryLanguage=") + primaryLanguage +
                   A::LocationPart(country, latitude, longitude) +
                   QStringLiteral("&includeSublists=false&resource=subpodcast"));
}

QCoro::Task<QString> BroadcastEpisodeRequests::GetEpisodeSingleView(QString sessionId, QString wavoretServer,
                                                                    QString country, QString navigationUrl,
                                                                    QString latitude, QString longitude,
                                                                    QString resourceType, int)
{
    // The "?" is added here, so navigationUrl is expected to be a path without a query:
    // "/podcast/7" starts the address as "/podcast/7?&mediaType=all&primaryLanguage=en".
    return Get("GetEpisodeSingleView", sessionId, wavoretServer,
               A::Path(navigationUrl) + QStringLiteral("?&mediaType=") + mediaType +
                   QStringLiteral("&primaryLanguage=") + primaryLanguage +
                   A::LocationPart(country, latitude, longitude) + QStringLiteral("&includeSublists=false&resource=") +
                   A::Value(resourceType) + QStringLiteral("&originResource=subpodcast"));
}

QCoro::Task<QString> BroadcastEpisodeRequests::GetEpisodeForDownload(QString sessionId, QString wavoretServer, QString,
                                                                     QString episodeUid, QString, QString)
{
    // Value encodes slashes too, which keeps the id one path segment: "a/b" gives
    // "/broadcastepisode/a%2Fb/episode".
    return Get("GetEpisodeForDownload", sessionId, wavoretServer,
               QStringLiteral("/broadcastepisode/") + A::Value(episodeUid) + QStringLiteral("/episode"));
}

} // namespace Wavoret::Api::Broadcast::Episode
