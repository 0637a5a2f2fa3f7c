/*
 * Puts together the addresses of three searches, which share one endpoint and differ in their
 * filters, their resource name and the number of results they ask for. Each path builder joins the
 * shared pieces from Filters and Matching with its own parameters. SearchView picks a builder by
 * resource type and sends the request, while the GetUrl methods run the same builders and return
 * the address with the session put in, sending nothing. Filters and layout come from
 * application-wide settings at the moment of the call, so equal arguments can give different
 * addresses.
 */
#include "api/broadcast/other/GlobalSearch.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "api/requests/ApiRequestsSettings.h"
#include "api/requests/ServiceAddress.h"
#include "common/Helper.h"
#include "common/settings/ApplicationSettings.h"

namespace Wavoret::Api::Broadcast::Other {

using A = DirectoryAddress;
using Common::Settings::ApplicationSettings;
using Requests::ApiRequestsSettings;

namespace {

// Decides whether "tilemode=normal" goes into an address; with any other status the parameter is
// left out altogether.
bool IsTileLayout()
{
    return Common::Helper::GetTilemodeStatus() == QLatin1String("normal");
}

// Up to the blacklist filter; the podcast search has no quality filters.
QString Filters(bool withQualities, const QString &country, const QString &latitude, const QString &longitude)
{
    // Starts the query string, so it must come straight after the path. The "&" right behind the
    // "?" lets every later piece open with "&", whichever of them are present.
    QString part = QStringLiteral("?&stream_grouping=") + ApiRequestsSettings::ShowOnlyBestStreams();
    if (withQualities)
        part += QStringLiteral("&mp3_minq=") + ApiRequestsSettings::Mp3StreamMinQuality() +
                QStringLiteral("&aac_minq=") + ApiRequestsSettings::AacStreamMinQuality() +
                QStringLiteral("&wma_minq=-1&stream_format=") + ApiRequestsSettings::StreamFormat() +
                QStringLiteral("&perfect_cuts=0");
    // The order and location parts are appended without a separator, so each has to bring its own
    // leading "&" or be empty.
    return part + A::OrderPart() + A::LocationPart(country, latitude, longitude) +
           QStringLiteral("&recordability_min=unrestricted&showBlacklistedStations=") +
           ApiRequestsSettings::ShowBlacklistedStations();
}

// Continues a query that Filters has begun, hence the leading "&". The resource is read as
// Latin-1, which suits the plain literals passed in here.
QString Matching(const char *resource, const QString &query)
{
    return QStringLiteral("&mediaType=all&resource=") + QLatin1String(resource) + QStringLiteral("&query=") +
           A::EncodedText(query) + QStringLiteral("&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none");
}

QString Scoped(const QString &sessionId, const QString &server, const QString &path)
{
    return Requests::ServiceAddress::SessionScoped(server, sessionId, path);
}

} // namespace

// Asks for both kinds of result, with the counts scaled by the divider: a divider of 6 gives
// deliverBroadcasts=12 and deliverArtist=6. The podcast multiplier feeds deliverArtist here, while
// PodcastPath sends its count as deliverBroadcasts.
QString GlobalSearch::DashboardPath(const QString &country, const QString &latitude, const QString &longitude,
                                    int tilecountdivider, const QString &query)
{
    return QStringLiteral("/globalsearch/search") + Filters(true, country, latitude, longitude) +
           QStringLiteral("&primaryLanguage=") + ApplicationSettings::PodcastPrimaryLanguage() +
           Matching("dashboard", query) + QStringLiteral("&landscape=") + A::LandscapeFlag() +
           (IsTileLayout() ? QStringLiteral("&tilemode=normal") : QString()) + QStringLiteral("&tilecountdivider=") +
           QString::number(tilecountdivider) +
           QStringLiteral("&includeRadios=true&includePodcasts=true&deliverBroadcasts=") +
           QString::number(tilecountdivider * DASHBOARD_RADIO_MULTIPLIER) + QStringLiteral("&deliverArtist=") +
           QString::number(tilecountdivider * DASHBOARD_PODCAST_MULTIPLIER) + QStringLiteral("&deliverTracks=0");
}

// Stations only, so one count is scaled and the others are fixed at 0: a divider of 6 gives
// deliverBroadcasts=60. Unlike the other two searches it adds no language parameter of its own.
QString GlobalSearch::RadioPath(const QString &country, const QString &latitude, const QString &longitude,
                                int tilecountdivider, const QString &query)
{
    return QStringLiteral("/globalsearch/search") + Filters(true, country, latitude, longitude) +
           Matching("radio", query) + QStringLiteral("&landscape=") + A::LandscapeFlag() +
           (IsTileLayout() ? QStringLiteral("&tilemode=normal") : QString()) + QStringLiteral("&tilecountdivider=") +
           QString::number(tilecountdivider) +
           QStringLiteral("&includeRadios=true&includePodcasts=false&deliverBroadcasts=") +
           QString::number(tilecountdivider * RADIO_RADIO_MULTIPLIER) +
           QStringLiteral("&deliverArtist=0&deliverTracks=0&includeStationsFrequentlyPlayingArtist=true");
}

// The divider is sent only in tile layout, yet it sets the result count in either layout: 4 gives
// deliverBroadcasts=40 both times. The quality limits are left out by passing false to Filters.
QString GlobalSearch::PodcastPath(const QString &country, const QString &latitude, const QString &longitude,
                                  int tilecountdivider, const QString &query)
{
    return QStringLiteral("/globalsearch/search") + Filters(false, country, latitude, longitude) +
           Matching("podcast", query) + A::LanguagePart() + QStringLiteral("&landscape=") + A::LandscapeFlag() +
           (IsTileLayout() ? QStringLiteral("&tilemode=normal&tilecountdivider=") + QString::number(tilecountdivider)
                           : QString()) +
           QStringLiteral("&includeRadios=false&includePodcasts=true&deliverBroadcasts=") +
           QString::number(tilecountdivider * PODCAST_PODCAST_MULTIPLIER) +
           QStringLiteral("&includeBroadcastCaptionLabels=false&includeStationsFrequentlyPlayingArtist=false");
}

// Contains no co_await and simply returns the task it gets from DirectoryCall, so the path is
// built, and the settings are read, during the call itself.
QCoro::Task<QString> GlobalSearch::SearchView(QString sessionId, QString wavoretServer, QString country,
                                              QString latitude, QString longitude, int tilecountdivider, QString query,
                                              QString resourceType)
{
    QString path;
    // The comparison is case-sensitive, so "Radio" matches none of the branches.
    if (resourceType == QLatin1String("dashboard"))
        path = DashboardPath(country, latitude, longitude, tilecountdivider, query);
    else if (resourceType == QLatin1String("radio"))
        path = RadioPath(country, latitude, longitude, tilecountdivider, query);
    else if (resourceType == QLatin1String("podcast"))
        path = PodcastPath(country, latitude, longitude, tilecountdivider, query);
    // An empty path can only mean an unknown resource type, because each builder starts with
    // "/globalsearch/search". A new builder has to keep that up for this test to hold.
    if (path.isEmpty())
        return DirectoryCall::Nothing();
    return DirectoryCall::Send(
        DirectoryCall::Get(QStringLiteral("GlobalSearch : SearchView"), wavoretServer, sessionId, path));
}

// Gives the address that belongs to the "dashboard" search of SearchView, for callers that need
// the text and not the reply. Both use DashboardPath, so a change there reaches both.
QString GlobalSearch::GetUrlForDashboardSearch(const QString &sessionId, const QString &wavoretServer,
                                               const QString &country, const QString &latitude,
                                               const QString &longitude, int tilecountdivider, const QString &query)
{
    return Scoped(sessionId, wavoretServer, DashboardPath(country, latitude, longitude, tilecountdivider, query));
}

QString GlobalSearch::GetUrlForRadioSearch(const QString &sessionId, const QString &wavoretServer,
                                           const QString &country, const QString &latitude, const QString &longitude,
                                           int tilecountdivider, const QString &query)
{
    return Scoped(sessionId, wavoretServer, RadioPath(country, latitude, longitude, tilecountdivider, query));
}

QString GlobalSearch::GetUrlForPodcastSearch(const QString &sessionId, const QString &wavoretServer,
                                             const QString &country, const QString &latitude, const QString &longitude,
                                             int tilecountdivider, const QString &query)
{
    return Scoped(sessionId, wavoretServer, PodcastPath(country, latitude, longitude, tilecountdivider, query));
}

} // namespace Wavoret::Api::Broadcast::Other
