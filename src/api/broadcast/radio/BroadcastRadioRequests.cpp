/*
 * Builds the addresses of the station pages and of the lists that belong to one station or artist,
 * and sends each through the local Get helper. The page requests combine stream filter, order,
 * location and tile count; the shows and similar-station lists use the shorter StationListFilter;
 * history and artists need only the stream's id. Values supplied by the caller go through the
 * address helper before they are joined. Only GetHomeViewData can refuse a request, as its path
 * comes from outside while the others have fixed ones.
 */
#include "api/broadcast/radio/BroadcastRadioRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "api/requests/ApiRequestsSettings.h"

namespace Wavoret::Api::Broadcast::Radio {

using A = DirectoryAddress;
using Requests::ApiRequestsSettings;

namespace {

// Puts the class name before the operation, so "GetTrackHistory" becomes "BroadcastRadioRequests :
// GetTrackHistory". It is no coroutine: the name is copied into a QString during the call, and the
// strings can be moved on because they were taken by value.
QCoro::Task<QString> Get(const char *operation, QString sessionId, QString server, QString path)
{
    return DirectoryCall::Send(
        DirectoryCall::Get(QStringLiteral("BroadcastRadioRequests : ") + QLatin1String(operation), std::move(server),
                           std::move(sessionId), std::move(path)));
}

// The quality filters of a station's side lists: no grouping, no order, no coordinates.
QString StationListFilter(const QString &country)
{
    // Starts without "&", so it must stand directly behind the "?", and whatever follows it must
    // bring its own "&". The country is lower-cased first: "DE" goes out as "de".
    return QStringLiteral("mp3_minq=") + ApiRequestsSettings::Mp3StreamMinQuality() + QStringLiteral("&aac_minq=") +
           ApiRequestsSettings::AacStreamMinQuality() +
           QStringLiteral("&wma_minq=-1&perfect_cuts=0&recordability_min=unrestricted&showBlacklistedStations=") +
           ApiRequestsSettings::ShowBlacklistedStations() + QStringLiteral("&country=") + A::Value(country.toLower()) +
           QStringLiteral("&stream_format=") + ApiRequestsSettings::StreamFormat();
}

} // namespace

QCoro::Task<QString> BroadcastRadioRequests::GetHomeViewData(QString sessionId, QString wavoretServer, QString country,
                                                             QString navigationUrl, QString latitude, QString longitude,
                                                             QString resourceType, int tilecountdivider)
{
    // Refused up front, since an empty path names no page. The full operation name is spelled out
    // because this branch bypasses the Get helper.
    if (navigationUrl.isEmpty())
        return DirectoryCall::Refuse(QStringLiteral("BroadcastRadioRequests : GetHomeViewData"),
                                     QStringLiteral("empty navigation path"));
    // Only the origin is replaced: "footer" is sent as resource=footer with originResource=radio,
    // while any other type appears unchanged in both.
    const QString origin = resourceType == QLatin1String("footer") ? QStringLiteral("radio") : resourceType;
    // The stream filter comes right after the normalised path and the remaining pieces are
    // appended to it, so the order of the first two matters.
    return Get("GetHomeViewData", sessionId, wavoretServer,
               A::NormalisedPath(navigationUrl) + A::StreamFilter(false) + A::OrderPart() +
                   A::LocationPart(country, latitude, longitude) + QStringLiteral("&includeSublists=false&resource=") +
                   A::Value(resourceType) + QStringLiteral("&originResource=") + A::Value(origin) +
                   QStringLiteral("&leftSideMode=none") + A::ViewTilePart(tilecountdivider));
}

// The three unnamed strings are accepted but do not reach the address; only the tile count varies
// this request.
QCoro::Task<QString> BroadcastRadioRequests::GetRecordingViewData(QString sessionId, QString wavoretServer, QString,
                                                                  QString, QString, int tilecountdivider)
{
    return Get("GetRecordingViewData", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/browse/HomeView/recording?&includeSublists=false") +
                   A::ViewTilePart(tilecountdivider));
}

QCoro::Task<QString> BroadcastRadioRequests::GetTrackHistory(QString sessionId, QString wavoretServer,
                                                             QString streamUID)
{
    // The id is the first parameter, so it follows the "?" directly and the resource comes after
    // it with "&".
    return Get("GetTrackHistory", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/track_history?streamUID=") + A::Value(streamUID) +
                   QStringLiteral("&resource=songHistory"));
}

QCoro::Task<QString> BroadcastRadioRequests::GetFrequentlyPlayingArtists(QString sessionId, QString wavoretServer,
                                                                         QString streamUID)
{
    return Get("GetFrequentlyPlayingArtists", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/frequently_playing_artists?streamUID=") + A::Value(streamUID) +
                   QStringLiteral("&resource=artist"));
}

QCoro::Task<QString> BroadcastRadioRequests::GetShowsAndPodcasts(QString sessionId, QString wavoretServer,
                                                                 QString country, QString streamUID)
{
    // the service spells the resource so
    return Get("GetShowsAndPodcasts", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/shows_and_podcasts?") + StationListFilter(country) +
                   QStringLiteral("&resource=showsAndPodcats&streamUID=") + A::Value(streamUID));
}

// Same filter and layout as GetShowsAndPodcasts; the path and the resource name tell the two
// apart. A change to StationListFilter therefore affects both requests.
QCoro::Task<QString> BroadcastRadioRequests::GetSimilarStations(QString sessionId, QString wavoretServer,
                                                                QString country, QString streamUID)
{
    return Get("GetSimilarStations", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/similar_stations?") + StationListFilter(country) +
                   QStringLiteral("&resource=suggestion&streamUID=") + A::Value(streamUID));
}

QCoro::Task<QString> BroadcastRadioRequests::GetStationsMatchingArtist(QString sessionId, QString wavoretServer,
                                                                       QString artistUID, QString country,
                                                                       QString latitude, QString longitude,
                                                                       int tilecountdivider)
{
    // Uses the filter, order and location parts of the home page, but with a fixed path and
    // resource, so there is neither a navigation path to check nor an origin to work out. The
    // filter stands directly behind the "?", just as it follows the normalised path there.
    return Get("GetStationsMatchingArtist", sessionId, wavoretServer,
               QStringLiteral("/broadcast/radio/stations_matching_artist?") + A::StreamFilter(false) + A::OrderPart() +
                   A::LocationPart(country, latitude, longitude) +
                   QStringLiteral("&includeSublists=false&resource=radio&leftSideMode=none") +
                   A::ViewTilePart(tilecountdivider) + QStringLiteral("&artistUID=") + A::Value(artistUID));
}

} // namespace Wavoret::Api::Broadcast::Radio
