// What each directory, favourite-list and static-content request puts on the wire, under one set of
// filters and settings; outside values percent-encoded in addresses and escaped in bodies.

#include "ConnectorFixture.h"
#include "api/broadcast/BroadcastCommonRequests.h"
#include "api/broadcast/BroadcastStaticRequests.h"
#include "api/broadcast/dashboard/BroadcastDashboardRequests.h"
#include "api/broadcast/episode/BroadcastEpisodeRequests.h"
#include "api/broadcast/other/GlobalSearch.h"
#include "api/broadcast/podcast/BroadcastPodcastRequests.h"
#include "api/broadcast/radio/BroadcastRadioRequests.h"
#include "api/favlists/FavlistsAPI.h"
#include "api/requests/ApiRequestsSettings.h"
#include "common/Helper.h"
#include "common/settings/ApplicationSettings.h"

namespace Wavoret::Testing {
namespace {

using namespace Api::Broadcast;
using Api::Favlists::FavlistsAPI;
using Common::BroadcastType;
using Common::HttpRequestType;
using Common::Settings::ApplicationSettings;
using Types::Requests::CommonParameters;

const QString SERVER = QStringLiteral("srv:1");
// Scheme, server, protocol version and session id as the requests join them; TheSession() supplies
// the "sid". The paths in the tables start right after this.
const QString PREFIX = QStringLiteral("https://srv:1/3.0/sid");
// The stream filter with 128/64 kbit/s minimum, both formats, best streams only, no blacklisted.
const QString FILTER = QStringLiteral("mp3_minq=128&aac_minq=64&wma_minq=-1&stream_format=mp3,aac&stream_grouping=true"
                                      "&showBlacklistedStations=false&perfect_cuts=0&recordability_min=unrestricted");
// The country is in lower case here although TheGeo() supplies "DE", so the addresses also show
// that the requests convert it.
const QString PLACE = QStringLiteral("&country=de&latitude=52.5&longitude=13.4");
const QString ORDER_AND_PLACE = QStringLiteral("&orderby=rank&orderdirection=desc") + PLACE;
// The secondary language belongs in the address while its setting is "1"; the list layout test
// expects the primary one alone.
const QString LANGUAGES = QStringLiteral("&primaryLanguage=de&secondaryLanguage=fr");

// Two servers are listed, but the expected addresses name the first. A request that picked another
// entry would show "other:2" in its address and Host header.
Servers TheServers()
{
    auto servers = std::make_shared<Types::Session::DiscoveredServersModel>();
    servers->set_server(std::make_shared<QList<QString>>(QList<QString>{SERVER, QStringLiteral("other:2")}));
    return servers;
}

Session TheSession()
{
    auto session = std::make_shared<Types::Session::SessionDataModel>();
    session->set_session_id(QStringLiteral("sid"));
    return session;
}

Geo TheGeo()
{
    auto geo = std::make_shared<Types::Session::GeoDataModel>();
    geo->set_country_code(QStringLiteral("DE"));
    geo->set_latitude(QStringLiteral("52.5"));
    geo->set_longitude(QStringLiteral("13.4"));
    return geo;
}

// The default item id "42" and uid "st-1" differ, so an address shows which of the two a request
// used: update_state takes the id, the radio view takes the uid.
Parameters Params(BroadcastType type, const QString &resource, const QString &itemId = QStringLiteral("42"),
                  const QString &itemUid = QStringLiteral("st-1"))
{
    auto p = std::make_shared<CommonParameters>();
    p->set_BroadcastType(type);
    p->set_Resource(resource);
    p->set_ItemId(itemId);
    p->set_ItemUid(itemUid);
    return p;
}

using Call = std::function<QCoro::Task<>()>;
using CommonOperation = QCoro::Task<QString> (BroadcastCommonRequests::*)(Servers, Session, Geo, Parameters);
using FavOperation = QCoro::Task<QString> (FavlistsAPI::*)(Servers, Session, Geo, Parameters);

// Wraps a member function as a deferred call for the tables. Nothing is requested until the Call
// is invoked, so the settings in force at that moment count. The request object lives in the
// coroutine's frame and therefore outlasts the task awaited on it.
Call Common(CommonOperation operation, Parameters parameters)
{
    return [operation, parameters]() -> QCoro::Task<> {
        BroadcastCommonRequests requests;
        auto request = (requests.*operation)(TheServers(), TheSession(), TheGeo(), parameters);
        co_await std::move(request);
    };
}

// The same pattern for favourite lists. The parameters may be null here: the row that fetches the
// lists passes nullptr and still expects a request.
Call Favlist(FavOperation operation, Parameters parameters)
{
    return [operation, parameters]() -> QCoro::Task<> {
        FavlistsAPI favlists;
        auto request = (favlists.*operation)(TheServers(), TheSession(), TheGeo(), parameters);
        co_await std::move(request);
    };
}

// For requests that take plain values instead of records. The returned text is dropped, because
// the tables judge a call by its traffic alone.
Call Text(std::function<QCoro::Task<QString>()> request)
{
    return [request]() -> QCoro::Task<> {
        auto task = request();
        co_await std::move(task);
    };
}

// Brings filters, podcast settings and layout into one known state, since the expected addresses
// spell them out. Expect() then runs one table row and compares it with the last request the
// transport saw.
class DirectoryRequestsTest : public ConnectorFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, so the values below are the last ones written before the test
        // body runs.
        ConnectorFixture::SetUp();
        Api::Requests::ApiRequestsSettings::SetMp3StreamMinQuality("128");
        Api::Requests::ApiRequestsSettings::SetAacStreamMinQuality("64");
        Api::Requests::ApiRequestsSettings::SetStreamFormat("mp3,aac");
        Api::Requests::ApiRequestsSettings::SetShowOnlyBestStreams("true");
        Api::Requests::ApiRequestsSettings::SetShowBlacklistedStations("false");
        ApplicationSettings::SetPodcastMediaType("audio");
        ApplicationSettings::SetPodcastPrimaryLanguage("de");
        ApplicationSettings::SetPodcastSecondaryLanguage("fr");
        // The value matters: "1" adds the secondary language to the addresses, while "true" does
        // not, as the list layout test shows.
        ApplicationSettings::SetIsPodcastSecondaryLanguageInUse("1");
        // With this layout the station and podcast pages carry tilemode=normal and a
        // tilecountdivider; "List" removes the tilemode.
        ApplicationSettings::SetLayoutStyle("SpacedTiles");
        Common::Helper::SetLandscapeOrientation(false);
    }

    void TearDown() override
    {
        // The orientation is set through a static function and would carry over into later tests
        // in the same process, so it is put back here, in the reverse order of SetUp().
        Common::Helper::SetLandscapeOrientation(true);
        ConnectorFixture::TearDown();
    }

    struct Case {
        const char *name;
        Call call;
        QString path;             // after the session prefix, without "_dc"
        QString body = QString(); // a null body: GET
    };

    // Runs one row, which must lead to exactly one request. The ASSERT macros return from this
    // function alone, so after a failed row the loop in the test still goes on with the next one.
    void Expect(const Case &c)
    {
        // The same two-hour offset from UTC as in the connector tests: "_dc" holds the local
        // seconds of the fixed moment.
        const QString dc = QStringLiteral("_dc=") + QString::number(FixedMoment().toSecsSinceEpoch() + 7200);
        const qsizetype before = transport->Sent().size();
        ASSERT_TRUE(RunTask(c.call())) << c.name;
        ASSERT_EQ(transport->Sent().size(), before + 1) << c.name;
        const OutgoingRequest sent = transport->Sent().last();
        EXPECT_EQ(sent.method, c.body.isNull() ? HttpRequestType::GET : HttpRequestType::POST) << c.name;
        // The parameter follows the rule for its separator: "/broadcastepisode/ep-1/episode" is
        // continued with "?_dc=", "/favorites/favlists?resource=favorites" with "&_dc=".
        EXPECT_EQ(sent.url, PREFIX + c.path + (c.path.contains(QLatin1Char('?')) ? "&" : "?") + dc) << c.name;
        // Host has to be the first header, and it keeps the port, so "srv:1" is expected and not
        // just "srv".
        EXPECT_EQ(sent.headers.value(0), std::make_pair(QByteArray("Host"), SERVER.toUtf8())) << c.name;
        // A null and an empty QString compare equal, so a row without a body is satisfied by an
        // empty one on the wire.
        EXPECT_EQ(QString::fromUtf8(sent.body), c.body.isNull() ? QString() : c.body) << c.name;
    }
};

// Addresses are compared as whole strings, so the order of the parameters counts as much as their
// values. Moving a parameter in a request means moving it in its row here as well.
TEST_F(DirectoryRequestsTest, EachRequestHasItsExactAddressAndBody)
{
    using C = BroadcastCommonRequests;
    using F = FavlistsAPI;
    // The target "podcast" is expected twice, as resource and as originResource, and the source
    // "radio" as spawnOriginResource.
    auto spawn = Params(BroadcastType::RADIO, "radio");
    spawn->set_SpawnToResource("podcast");
    spawn->set_SpawnFromResource("radio");
    auto state = Params(BroadcastType::RADIO, "radio");
    state->set_NewState("1");
    // When a station is unfavoured, the new state carries the list it is taken from: "L7" comes
    // out as targetList. The podcast row sets no new state and expects no targetList.
    auto unfavorRadio = Params(BroadcastType::RADIO, "radio");
    unfavorRadio->set_NewState("L7");
    // The string items become the JSON array "recording". The row without streams leaves them
    // unset and passes an empty resource, which gives an empty array and no resource entry.
    auto recording = Params(BroadcastType::RADIO, "radio");
    recording->set_StringItems(std::make_shared<QList<QString>>(QList<QString>{"s1", "s2"}));
    auto tiles = Params(BroadcastType::RADIO, "radio");
    tiles->set_TileCountDivider(4);
    // The uid goes into the path and the name into the body: "/favorites/L7/rename" with
    // {"name":"Jazz"}. Deleting and activating send "{}", which still makes them POST requests.
    auto list = Params(BroadcastType::UNKNOWN, "", "", "L7");
    list->set_Name("Jazz");
    auto artist = Params(BroadcastType::UNKNOWN, "", "", "artist-s1");
    // Already percent-encoded, so it must pass through unchanged; a second encoding would turn
    // each "%" into "%25".
    const QString query = QStringLiteral("%52%6F");

    // The podcast views take their language from the settings, whereas going back in podcasts
    // sends primaryLanguage=en although the setting is "de". The rows that favour a list pass the
    // resource "favorites" and expect "radio" in both address and body.
    const Case cases[] = {
        {"radio view", Common(&C::GetRadioView, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/view/st-1?resource=radio"},
        {"podcast view", Common(&C::GetPodcastView, Params(BroadcastType::PODCAST, "podcast", "1", "pod-1")),
         "/broadcast/podcast/browse/HomeView/OnePodcast/pod-1?mediaType=audio" + LANGUAGES + "&includeSublists=false"},
        {"episode view", Common(&C::GetEpisodeView, Params(BroadcastType::EPISODE, "subpodcast", "1", "ep-1")),
         "/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/ep-1?&mediaType=audio" + LANGUAGES +
             "&includeSublists=false"},
        {"spawn view", Common(&C::SpawnView, spawn),
         "/broadcast/common/spawnView?resource=podcast&spawnOriginResource=radio&originResource=podcast"},
        {"update state", Common(&C::UpdateState, state),
         "/broadcast/common/update_state/42?includeSublists=false&new_state=1"},
        {"pin", Common(&C::PinToHome, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/pin/42?includeSublists=false&resource=radio"},
        {"unpin", Common(&C::UnpinFromHome, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/unpin/42?includeSublists=false&resource=radio"},
        {"pin the page", Common(&C::PinToHomeAllPage, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/pin/?includeSublists=false&resource=radio"},
        {"unpin the page", Common(&C::UnpinFromHomeAllPage, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/unpin/?includeSublists=false&resource=radio"},
        {"next", Common(&C::NavigateNext, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/next?resource=radio"},
        {"previous", Common(&C::NavigatePrevious, Params(BroadcastType::EPISODE, "subpodcast")),
         "/broadcast/common/previous?resource=subpodcast"},
        {"back, stations", Common(&C::NavigateBack, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/back?includeSublists=false&resource=radio"},
        {"back, podcasts", Common(&C::NavigateBack, Params(BroadcastType::PODCAST, "podcast")),
         "/broadcast/common/back?includeSublists=false&primaryLanguage=en&mediaType=audio&resource=podcast"},
        {"favour", Common(&C::Favor, Params(BroadcastType::RADIO, "radio")), "/broadcast/common/favor?resource=radio",
         R"({"resource":"radio","items":"42"})"},
        {"unfavour a station", Common(&C::Unfavor, unfavorRadio), "/broadcast/common/unfavor?resource=radio",
         R"({"resource":"radio","items":"42","targetList":"L7"})"},
        {"unfavour a podcast", Common(&C::Unfavor, Params(BroadcastType::PODCAST, "podcast")),
         "/broadcast/common/unfavor?resource=podcast", R"({"resource":"podcast","items":"42"})"},
        {"favour a list", Common(&C::SetListAsFavor, Params(BroadcastType::RADIO, "favorites")),
         "/broadcast/common/favor?includeSublists=false&resource=radio", R"({"items":"42","resource":"radio"})"},
        {"unfavour a list", Common(&C::SetListAsUnfavor, Params(BroadcastType::RADIO, "favorites")),
         "/broadcast/common/unfavor?includeSublists=false&resource=radio", R"({"items":"42","resource":"radio"})"},
        {"blacklist", Common(&C::AddToBlacklist, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/blacklist?resource=radio", R"({"resource":"radio","items":"42"})"},
        {"unblacklist", Common(&C::RemoveFromBlacklist, Params(BroadcastType::RADIO, "radio")),
         "/broadcast/common/unblacklist?resource=radio", R"({"resource":"radio","items":"42"})"},
        {"recorded streams", Common(&C::UpdateRecording, recording), "/broadcast/radio/update_recording",
         R"({"recording":["s1","s2"],"resource":"radio"})"},
        {"no recorded streams", Common(&C::UpdateRecording, Params(BroadcastType::RADIO, "")),
         "/broadcast/radio/update_recording", R"({"recording":[]})"},
        {"refresh stations", Common(&C::Refresh, tiles),
         "/broadcast/radio/browse/refresh?" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&tilemode=normal&tilecountdivider=4&landscape=false&resource=radio"},
        {"refresh podcasts", Common(&C::Refresh, Params(BroadcastType::PODCAST, "podcast")),
         "/broadcast/podcast/browse/refresh?mediaType=audio" + LANGUAGES +
             "&latitude=52.5&longitude=13.4&resource=podcast&includeSublists=false"},
        {"refresh a station search", Common(&C::Refresh, Params(BroadcastType::GLOBAL_RADIO_SEARCH, "radio")),
         "/broadcast/refresh?orderby=rank&orderdirection=desc" + PLACE + "&includeSublists=false&resource=radio&" +
             FILTER},
        {"refresh a podcast search", Common(&C::Refresh, Params(BroadcastType::GLOBAL_PODCAST_SEARCH, "podcast")),
         "/broadcast/refresh?orderby=rank&orderdirection=desc" + PLACE +
             "&includeSublists=false&resource=podcast&mediaType=audio" + LANGUAGES},
        {"refresh a dashboard search", Common(&C::Refresh, Params(BroadcastType::GLOBAL_DASHBOARD_SEARCH, "dashboard")),
         "/broadcast/refresh?orderby=rank&orderdirection=desc" + PLACE + "&includeSublists=false&resource=dashboard"},
        {"radio home", Text([] {
             // The path has no slash at either end. One is added in front and one behind, so
             // "radio/browse" turns into "/radio/browse/?".
             return Radio::BroadcastRadioRequests().GetHomeViewData("sid", SERVER, "DE", "radio/browse", "52.5", "13.4",
                                                                    "radio", 4);
         }),
         "/radio/browse/?" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&resource=radio&originResource=radio&leftSideMode=none"
             "&tilemode=normal&tilecountdivider=4&landscape=false"},
        {"radio search page from the footer", Text([] {
             // This path brings its own query, so the parameters are joined with "&" and no
             // closing slash is added. The resource follows the caller's "footer", while
             // originResource stays "radio".
             return Radio::BroadcastRadioRequests().GetHomeViewData("sid", SERVER, "DE", "/search?query=abc", "52.5",
                                                                    "13.4", "footer", 4);
         }),
         "/search?query=abc&" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&resource=footer&originResource=radio&leftSideMode=none"
             "&tilemode=normal&tilecountdivider=4&landscape=false"},
        {"recording page",
         Text([] { return Radio::BroadcastRadioRequests().GetRecordingViewData("sid", SERVER, "DE", "1", "2", 4); }),
         "/broadcast/radio/browse/HomeView/recording?&includeSublists=false&tilemode=normal&tilecountdivider=4"
         "&landscape=false"},
        {"track history", Text([] { return Radio::BroadcastRadioRequests().GetTrackHistory("sid", SERVER, "st-1"); }),
         "/broadcast/radio/track_history?streamUID=st-1&resource=songHistory"},
        {"frequent artists",
         Text([] { return Radio::BroadcastRadioRequests().GetFrequentlyPlayingArtists("sid", SERVER, "st-1"); }),
         "/broadcast/radio/frequently_playing_artists?streamUID=st-1&resource=artist"},
        {"shows and podcasts",
         Text([] { return Radio::BroadcastRadioRequests().GetShowsAndPodcasts("sid", SERVER, "DE", "st-1"); }),
         "/broadcast/radio/shows_and_podcasts?mp3_minq=128&aac_minq=64&wma_minq=-1&perfect_cuts=0"
         "&recordability_min=unrestricted&showBlacklistedStations=false&country=de&stream_format=mp3,aac"
         "&resource=showsAndPodcats&streamUID=st-1"},
        {"similar stations",
         Text([] { return Radio::BroadcastRadioRequests().GetSimilarStations("sid", SERVER, "DE", "st-1"); }),
         "/broadcast/radio/similar_stations?mp3_minq=128&aac_minq=64&wma_minq=-1&perfect_cuts=0"
         "&recordability_min=unrestricted&showBlacklistedStations=false&country=de&stream_format=mp3,aac"
         "&resource=suggestion&streamUID=st-1"},
        {"stations playing an artist", Text([] {
             // The artist uid "ar-1" goes to the very end as artistUID, behind the same filter,
             // order and place as on a station page.
             return Radio::BroadcastRadioRequests().GetStationsMatchingArtist("sid", SERVER, "ar-1", "DE", "52.5",
                                                                              "13.4", 4);
         }),
         "/broadcast/radio/stations_matching_artist?" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&resource=radio&leftSideMode=none&tilemode=normal&tilecountdivider=4"
             "&landscape=false&artistUID=ar-1"},
        {"dashboard", Text([] {
             // The dashboard puts landscape and tilecountdivider in front and writes the flag as
             // "False" with a capital, while the station addresses use "false".
             return Dashboard::BroadcastDashboardRequests().GetHomeViewData("sid", SERVER, 4, "DE", "52.5", "13.4");
         }),
         "/dashboard/start?landscape=False&tilecountdivider=4&" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&resource=dashboard"},
        {"podcast page", Text([] {
             // A path that starts with a slash just gets the closing one. Podcast pages carry the
             // podcast settings and the place but not the stream filter; the last argument 3
             // becomes tilecountdivider=3.
             return Podcast::BroadcastPodcastRequests().GetViewData(
                 "sid", SERVER, "DE", "/broadcast/podcast/browse/HomeView", "52.5", "13.4", "podcast", 3);
         }),
         "/broadcast/podcast/browse/HomeView/?mediaType=audio&country=de&latitude=52.5&longitude=13.4" + LANGUAGES +
             "&includeSublists=false&resource=podcast&tilemode=normal&tilecountdivider=3&landscape=false"},
        {"episode list", Text([] {
             // The podcast uid travels as podcastUID. mediaType=all and primaryLanguage=en are
             // expected although SetUp() stored "audio" and "de", so those settings do not reach
             // this request.
             return Episode::BroadcastEpisodeRequests().GetEpisodeList("sid", SERVER, "DE", "pod-1", "52.5", "13.4");
         }),
         "/broadcast/podcast/PodcastEpisodeList?&podcastUID=pod-1&mediaType=all&primaryLanguage=en" + PLACE +
             "&includeSublists=false&resource=subpodcast"},
        {"single episode", Text([] {
             // The caller's resource appears twice, as resource and as originResource. The last
             // argument 4 leaves no trace in the address, even with a tile layout.
             return Episode::BroadcastEpisodeRequests().GetEpisodeSingleView(
                 "sid", SERVER, "DE", "/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/ep-1", "52.5",
                 "13.4", "subpodcast", 4);
         }),
         "/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/ep-1?&mediaType=all&primaryLanguage=en"
         "&country=de&latitude=52.5&longitude=13.4&includeSublists=false&resource=subpodcast"
         "&originResource=subpodcast"},
        {"episode to download", Text([] {
             // Country and position are passed in but not sent; the uid is the one argument that
             // shows up after the session prefix.
             return Episode::BroadcastEpisodeRequests().GetEpisodeForDownload("sid", SERVER, "DE", "ep-1", "1", "2");
         }),
         "/broadcastepisode/ep-1/episode"},
        {"dashboard search", Text([query] {
             // The argument 4 appears as tilecountdivider=4, next to deliverBroadcasts=8 and
             // deliverArtist=4. This search covers stations and podcasts together and sends the
             // primary language without the secondary one.
             return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 4, query, "dashboard");
         }),
         "/globalsearch/search?&stream_grouping=true&mp3_minq=128&aac_minq=64&wma_minq=-1&stream_format=mp3,aac"
         "&perfect_cuts=0" +
             ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&primaryLanguage=de&mediaType=all"
             "&resource=dashboard&query=%52%6F&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none"
             "&landscape=false&tilemode=normal&tilecountdivider=4&includeRadios=true&includePodcasts=true"
             "&deliverBroadcasts=8&deliverArtist=4&deliverTracks=0"},
        {"station search", Text([query] {
             // For the same 4 a station search asks for 40 broadcasts and no artists. It excludes
             // podcasts and sends no language.
             return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 4, query, "radio");
         }),
         "/globalsearch/search?&stream_grouping=true&mp3_minq=128&aac_minq=64&wma_minq=-1&stream_format=mp3,aac"
         "&perfect_cuts=0" +
             ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&mediaType=all&resource=radio"
             "&query=%52%6F&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none&landscape=false"
             "&tilemode=normal&tilecountdivider=4&includeRadios=true&includePodcasts=false&deliverBroadcasts=40"
             "&deliverArtist=0&deliverTracks=0&includeStationsFrequentlyPlayingArtist=true"},
        {"podcast search", Text([query] {
             // A podcast search leaves out the minimum qualities and the stream format and sends
             // both languages. deliverBroadcasts is 40 for a divider of 4 and 10 for a divider of
             // 1 in the test with outside values, ten times the divider in both.
             return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 4, query, "podcast");
         }),
         "/globalsearch/search?&stream_grouping=true" + ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&mediaType=all&resource=podcast"
             "&query=%52%6F&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none" +
             LANGUAGES +
             "&landscape=false&tilemode=normal&tilecountdivider=4&includeRadios=false&includePodcasts=true"
             "&deliverBroadcasts=40&includeBroadcastCaptionLabels=false&includeStationsFrequentlyPlayingArtist=false"},
        {"static object",
         [artist]() -> QCoro::Task<> {
             // GetObject() delivers an optional text, which does not fit the types that Text() and
             // Common() take, so the coroutine is written out. The record leaves the extended flag
             // unset, hence extended=0.
             auto request = BroadcastStaticRequests().GetObject(TheServers(), TheSession(), TheGeo(), artist);
             co_await std::move(request);
         },
         "/staticinfo/getobject/artist-s1?extended=0"},
        {"favourite lists", Favlist(&F::GetFavlists, nullptr), "/favorites/favlists?resource=favorites"},
        {"new favourite list", Favlist(&F::NewFavlists, list), "/favorites/new?resource=favorites",
         R"({"name":"Jazz"})"},
        {"rename a favourite list", Favlist(&F::RenameFavlists, list), "/favorites/L7/rename?resource=favorites",
         R"({"name":"Jazz"})"},
        {"delete a favourite list", Favlist(&F::DeleteFavlists, list), "/favorites/L7/delete?resource=favorites", "{}"},
        {"activate a favourite list", Favlist(&F::ActivateFavlists, list), "/favorites/L7/activate?resource=favorites",
         "{}"},
    };
    for (const Case &c : cases)
        Expect(c);
}

// The same requests under opposite settings. In list layout tilemode disappears from the
// addresses. tilecountdivider goes too for the station refresh, the recording page, the podcast
// page and the podcast search, but stays for the dashboard and the station search.
TEST_F(DirectoryRequestsTest, ListLayoutLandscapeAndOneLanguage)
{
    ApplicationSettings::SetLayoutStyle("List");
    ApplicationSettings::SetIsPodcastSecondaryLanguageInUse("true");
    Common::Helper::SetLandscapeOrientation(true);
    // The divider is set although the expected refresh address has none: in list layout the tile
    // parameters are left out, and landscape with them.
    auto tiles = Params(BroadcastType::RADIO, "radio");
    tiles->set_TileCountDivider(4);
    const Case cases[] = {
        {"refresh stations", Common(&BroadcastCommonRequests::Refresh, tiles),
         "/broadcast/radio/browse/refresh?" + FILTER + ORDER_AND_PLACE + "&includeSublists=false&resource=radio"},
        {"recording page",
         Text([] { return Radio::BroadcastRadioRequests().GetRecordingViewData("sid", SERVER, "DE", "1", "2", 4); }),
         "/broadcast/radio/browse/HomeView/recording?&includeSublists=false&landscape=true"},
        {"dashboard", Text([] {
             // A country that is already in lower case stays as it is, and the flag is now "True",
             // again with a capital.
             return Dashboard::BroadcastDashboardRequests().GetHomeViewData("sid", SERVER, 4, "de", "52.5", "13.4");
         }),
         "/dashboard/start?landscape=True&tilecountdivider=4&" + FILTER + ORDER_AND_PLACE +
             "&includeSublists=false&resource=dashboard"},
        {"podcast page", Text([] {
             // Here the leading slash is missing and the closing one is present. The first is
             // added and the second is not doubled, which gives "/category/tech/?".
             return Podcast::BroadcastPodcastRequests().GetViewData("sid", SERVER, "DE", "category/tech/", "52.5",
                                                                    "13.4", "podcast", 3);
         }),
         "/category/tech/?mediaType=audio" + PLACE + "&primaryLanguage=de&includeSublists=false&resource=podcast"},
        {"station search",
         Text([] { return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 4, "%41", "radio"); }),
         "/globalsearch/search?&stream_grouping=true&mp3_minq=128&aac_minq=64&wma_minq=-1&stream_format=mp3,aac"
         "&perfect_cuts=0" +
             ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&mediaType=all&resource=radio"
             "&query=%41&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none&landscape=true"
             "&tilecountdivider=4&includeRadios=true&includePodcasts=false&deliverBroadcasts=40"
             "&deliverArtist=0&deliverTracks=0&includeStationsFrequentlyPlayingArtist=true"},
        {"podcast search", Text([] {
             // tilecountdivider is dropped here, whereas the station search above keeps it. The
             // argument 4 still has its effect in deliverBroadcasts=40.
             return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 4, "%41", "podcast");
         }),
         "/globalsearch/search?&stream_grouping=true" + ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&mediaType=all&resource=podcast"
             "&query=%41&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none&primaryLanguage=de"
             "&landscape=true&includeRadios=false&includePodcasts=true&deliverBroadcasts=40"
             "&includeBroadcastCaptionLabels=false&includeStationsFrequentlyPlayingArtist=false"},
    };
    for (const Case &c : cases)
        Expect(c);
}

TEST_F(DirectoryRequestsTest, OutsideValuesStayInsideTheirParameterOrString)
{
    // These values contain characters that separate the parts of an address. The uid "a/b c#" must
    // stay one path segment, "a%2Fb%20c%23", and "r&x" must become "r%26x", or the "x" would be
    // read as a parameter of its own.
    auto odd = Params(BroadcastType::RADIO, "r&x", "4 2", "a/b c#");
    // Left unencoded, this value would end new_state at "a" and add a parameter "b"; the row
    // expects "a%26b%3Dc".
    odd->set_NewState("a&b=c");
    auto quoted = Params(BroadcastType::RADIO, "radio", "4\"2\\");
    auto list = Params(BroadcastType::UNKNOWN, "", "", "L 7/x");
    // Renaming shows both kinds of escaping in one request: the uid is percent-encoded in the path
    // and the name is escaped in the body.
    list->set_Name("J\"a\\z");
    const Case cases[] = {
        {"item uid and resource", Common(&BroadcastCommonRequests::GetRadioView, odd),
         "/broadcast/common/view/a%2Fb%20c%23?resource=r%26x"},
        {"item id and new state", Common(&BroadcastCommonRequests::UpdateState, odd),
         "/broadcast/common/update_state/4%202?includeSublists=false&new_state=a%26b%3Dc"},
        {"items in a body", Common(&BroadcastCommonRequests::Favor, quoted), "/broadcast/common/favor?resource=radio",
         R"({"resource":"radio","items":"4\u00222\u005c"})"},
        {"list name", Favlist(&FavlistsAPI::RenameFavlists, list), "/favorites/L%207%2Fx/rename?resource=favorites",
         R"({"name":"J\u0022a\u005cz"})"},
        {"navigation path keeps its slashes", Text([] {
             // The slashes of a path remain separators, while the space and the "#" are encoded; a
             // bare "#" would start a fragment and cut off the rest. With a divider of -1 the tile
             // parameters and landscape are left out despite the tile layout.
             return Podcast::BroadcastPodcastRequests().GetViewData("sid", SERVER, "DE", "/category/sci fi#2", "52.5",
                                                                    "13.4", "podcast", -1);
         }),
         "/category/sci%20fi%232/?mediaType=audio" + PLACE + LANGUAGES + "&includeSublists=false&resource=podcast"},
        {"encoded query stays, raw characters are encoded", Text([] {
             // Encoded and raw parts are mixed here. The valid escapes %C3%A9 are kept, "&" and
             // the spaces are encoded, and the last "%" becomes %25 because no two hex digits
             // follow it.
             return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "52.5", "13.4", 1, "a&b %C3%A9 5%",
                                                     "podcast");
         }),
         "/globalsearch/search?&stream_grouping=true" + ORDER_AND_PLACE +
             "&recordability_min=unrestricted&showBlacklistedStations=false&mediaType=all&resource=podcast"
             "&query=a%26b%20%C3%A9%205%25&includeSublists=false&onlyMatchingConcepts=true&leftSideMode=none" +
             LANGUAGES +
             "&landscape=false&tilemode=normal&tilecountdivider=1&includeRadios=false&includePodcasts=true"
             "&deliverBroadcasts=10&includeBroadcastCaptionLabels=false&includeStationsFrequentlyPlayingArtist=false"},
        {"episode uid", Text([] {
             // A uid is a single path segment, so its slash is encoded as well, other than in the
             // navigation path above. The empty country and position do not stop this request.
             return Episode::BroadcastEpisodeRequests().GetEpisodeForDownload("sid", SERVER, "", "e/1?", "", "");
         }),
         "/broadcastepisode/e%2F1%3F/episode"},
    };
    for (const Case &c : cases)
        Expect(c);
}

// The caller and the request share the record through a pointer, and the request overwrites its
// resource: "favorites" becomes "radio" and stays so. Code that uses the record again afterwards
// sees the new value.
TEST_F(DirectoryRequestsTest, SetListAsFavorLeavesTheStationResourceInTheRecord)
{
    auto p = Params(BroadcastType::RADIO, "favorites");
    // The temporary Call lives until the end of the full expression, so its captures are still
    // there while RunTask() drives the coroutine.
    ASSERT_TRUE(RunTask(Common(&BroadcastCommonRequests::SetListAsFavor, p)()));
    EXPECT_EQ(p->Resource(), QStringLiteral("radio"));
}

TEST_F(DirectoryRequestsTest, RequestsWithoutWhatTheyNeedSendNothing)
{
    // This record exists but holds an empty list, which is a separate case from the null server
    // record further down.
    auto noServers = std::make_shared<Types::Session::DiscoveredServersModel>();
    noServers->set_server(std::make_shared<QList<QString>>());
    // The empty uid is passed explicitly; leaving the argument out would fill in "st-1" and the
    // request would go ahead.
    auto artist = Params(BroadcastType::UNKNOWN, "", "", "");
    struct Refusal {
        const char *name;
        // Returns the text, which Call throws away, because the empty result is what the caller
        // sees of a refusal.
        std::function<QCoro::Task<QString>()> call;
    };
    const Refusal cases[] = {
        {"refresh of the dashboard",
         [] {
             // Plain DASHBOARD has no refresh request, while GLOBAL_DASHBOARD_SEARCH has one in
             // the big table; the two types must not be mixed up.
             return BroadcastCommonRequests().Refresh(TheServers(), TheSession(), TheGeo(),
                                                      Params(BroadcastType::DASHBOARD, "x"));
         }},
        {"refresh of an episode",
         [] {
             // Episodes have a view and take part in navigation, but a refresh for them is
             // refused.
             return BroadcastCommonRequests().Refresh(TheServers(), TheSession(), TheGeo(),
                                                      Params(BroadcastType::EPISODE, "x"));
         }},
        {"refresh of local files",
         [] {
             return BroadcastCommonRequests().Refresh(TheServers(), TheSession(), TheGeo(),
                                                      Params(BroadcastType::LOCAL, "x"));
         }},
        {"search of local files",
         [] { return Other::GlobalSearch().SearchView("sid", SERVER, "DE", "1", "2", 4, "q", "local"); }},
        {"radio page without a path",
         [] { return Radio::BroadcastRadioRequests().GetHomeViewData("sid", SERVER, "DE", "", "1", "2", "radio", 4); }},
        {"podcast page without a path",
         [] {
             // An empty path is refused outright and is not turned into "/", although the other
             // arguments would do for a request.
             return Podcast::BroadcastPodcastRequests().GetViewData("sid", SERVER, "DE", "", "1", "2", "podcast", 4);
         }},
        {"an empty server list",
         [noServers] {
             return BroadcastCommonRequests().NavigateNext(noServers, TheSession(), TheGeo(),
                                                           Params(BroadcastType::RADIO, "radio"));
         }},
        {"no server record", [] { return FavlistsAPI().GetFavlists(nullptr, TheSession(), TheGeo(), nullptr); }},
        {"no request record",
         [] { return BroadcastCommonRequests().Favor(TheServers(), TheSession(), TheGeo(), nullptr); }},
        {"static object without an id",
         [artist]() -> QCoro::Task<QString> {
             // "none" would appear if GetObject() returned no value. The row expects an empty
             // text, so a missing id yields an optional that holds an empty string, while a bad
             // answer yields no value, as the next test shows.
             auto request = BroadcastStaticRequests().GetObject(TheServers(), TheSession(), TheGeo(), artist);
             co_return (co_await std::move(request)).value_or("none");
         }},
    };
    for (const Refusal &c : cases) {
        // This optional comes from RunTask() and must hold a value, which means that the call ran
        // to its end; the refusal is the empty text inside it.
        const std::optional<QString> text = RunTask(c.call());
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(*text, QString()) << c.name;
    }
    // One check after the loop covers the rows together, since a single request from one of them
    // would leave an entry behind.
    EXPECT_TRUE(transport->Sent().isEmpty());
}

// The text is passed on when the status is 200 and the body is not an error record. The second row
// fails by its body despite the 200, the third by its 404 despite a usable body.
TEST_F(DirectoryRequestsTest, StaticObjectOnlyFromACleanAnswer)
{
    const struct {
        qint32 status;
        QByteArray body;
        std::optional<QString> text;
    } cases[] = {
        {200, R"({"TYPE":33,"artist":"x"})", QStringLiteral(R"({"TYPE":33,"artist":"x"})")},
        {200, R"({"type":"error","errorno":3})", std::nullopt},
        {404, R"({"TYPE":33})", std::nullopt},
    };
    auto artist = Params(BroadcastType::UNKNOWN, "", "", "artist-s1");
    // The counterpart to the row in the big table: with the flag set the address carries
    // extended=1 where it had extended=0.
    artist->set_Extended(true);
    for (const auto &c : cases) {
        transport->Answer(TransportAnswer{c.status, c.body});
        auto request = BroadcastStaticRequests().GetObject(TheServers(), TheSession(), TheGeo(), artist);
        const auto text = RunTask(std::move(request));
        // Two optionals are nested here. The outer one tells that the task finished; the inner
        // one, compared on the next line, is the result of GetObject() itself and has no value for
        // a rejected answer.
        ASSERT_TRUE(text) << c.body.constData();
        EXPECT_EQ(*text, c.text) << c.body.constData();
        // The request goes out for the rejected answers as well. The value of "_dc" is left open,
        // since Expect() already compares it in the other tests.
        EXPECT_TRUE(transport->Sent().last().url.contains("/staticinfo/getobject/artist-s1?extended=1&_dc="));
    }
}

} // namespace
} // namespace Wavoret::Testing
