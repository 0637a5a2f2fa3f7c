/*
 * Turns a command text or a request type into one directory operation, awaits the text it yields
 * and decides what the caller gets back. SendRequest picks by comparing strings, while the common
 * and favourite requests look up a pointer to a member function and call it on a local object.
 * Texts that show a page pass through MakeAnswer; a missing record or an unknown type ends the
 * call before any operation is chosen. No state is shared between calls, but an operation may
 * change the caller's parameter record, so the moment at which a field is read matters.
 */
#include "api/broadcast/BroadcastBridge.h"

#include "api/broadcast/BroadcastCommonRequests.h"
#include "api/broadcast/BroadcastFactory.h"
#include "api/broadcast/BroadcastStaticRequests.h"
#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "api/broadcast/dashboard/BroadcastDashboardRequests.h"
#include "api/broadcast/episode/BroadcastEpisodeRequests.h"
#include "api/broadcast/other/GlobalSearch.h"
#include "api/broadcast/podcast/BroadcastPodcastRequests.h"
#include "api/broadcast/radio/BroadcastRadioRequests.h"
#include "api/favlists/FavlistsAPI.h"
#include "common/JsonHelper.h"
#include "common/logs/ImprovedLogger.h"

#include <optional>

namespace Wavoret::Api::Broadcast {

using Common::BroadcastType;
using Common::RequestType;
using Types::Base::BroadcastAnswer;

namespace {

using Request = QCoro::Task<QString>;

// Parses the text with a fresh factory for each call. The server goes along with the text, and a
// caller that knows which kind of view must come back names it in expectedType; the default leaves
// it empty.
BroadcastBridge::Answer MakeAnswer(const QString &text, const QString &server, bool setColoredEdge = false,
                                   const QString &expectedType = {})
{
    QString failure;
    auto answer = BroadcastFactory().GetBroadcastAnswer(text, server, false, setColoredEdge, expectedType, &failure);
    // A failure is logged and not raised, so the caller still receives whatever the factory
    // returned and gets no other sign of the error.
    if (!failure.isEmpty())
        Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("BroadcastFactory : Error"), failure});
    return answer;
}

// Compares commandType exactly, case included, and returns the task of the first match; nullopt
// means that no request was made. The arguments are mostly QStrings and their order differs
// between the calls: the dashboard takes the divider before the country, the radio view takes it
// last. Two swapped strings would still compile, so check each call against its declaration.
std::optional<Request> PickRequest(const Geo &geo, const QString &server, const QString &sessionId,
                                   const QString &navigationUrl, const QString &commandType,
                                   const QString &broadcastType, const QString &resourceType, int divider)
{
    // Without a location the three texts stay null strings and the request is made all the same.
    const QString country = geo ? geo->country_code() : QString();
    const QString latitude = geo ? geo->latitude() : QString();
    const QString longitude = geo ? geo->longitude() : QString();
    Radio::BroadcastRadioRequests radio;
    Episode::BroadcastEpisodeRequests episode;
    if (commandType == QLatin1String("radio"))
        return radio.GetHomeViewData(sessionId, server, country, navigationUrl, latitude, longitude, resourceType,
                                     divider);
    if (commandType == QLatin1String("dashboard"))
        return Dashboard::BroadcastDashboardRequests().GetHomeViewData(sessionId, server, divider, country, latitude,
                                                                       longitude);
    if (commandType == QLatin1String("podcast"))
        return Podcast::BroadcastPodcastRequests().GetViewData(sessionId, server, country, navigationUrl, latitude,
                                                               longitude, resourceType, divider);
    if (commandType == QLatin1String("episode_list_view"))
        return episode.GetEpisodeList(sessionId, server, country, navigationUrl, latitude, longitude);
    if (commandType == QLatin1String("episode_single_view"))
        return episode.GetEpisodeSingleView(sessionId, server, country, navigationUrl, latitude, longitude,
                                            resourceType);
    if (commandType == QLatin1String("episode_download"))
        return episode.GetEpisodeForDownload(sessionId, server, country, navigationUrl, latitude, longitude);
    if (commandType == QLatin1String("similar_stations"))
        return radio.GetSimilarStations(sessionId, server, country, navigationUrl);
    if (commandType == QLatin1String("shows_and_podcasts"))
        return radio.GetShowsAndPodcasts(sessionId, server, country, navigationUrl);
    if (commandType == QLatin1String("track_history"))
        return radio.GetTrackHistory(sessionId, server, navigationUrl);
    if (commandType == QLatin1String("frequently_playing_artists"))
        return radio.GetFrequentlyPlayingArtists(sessionId, server, navigationUrl);
    if (commandType == QLatin1String("stations_matching_artist"))
        return radio.GetStationsMatchingArtist(sessionId, server, navigationUrl, country, latitude, longitude, divider);
    if (commandType == QLatin1String("recording_radio"))
        return radio.GetRecordingViewData(sessionId, server, country, latitude, longitude, divider);
    // A search needs both texts to fit: "search" with "podcast" gets here, while "search" with
    // "episode" falls through to nullopt. The three kinds share one call, which is not told which
    // of them it was.
    if (commandType == QLatin1String("search") &&
        (broadcastType == QLatin1String("global") || broadcastType == QLatin1String("radio") ||
         broadcastType == QLatin1String("podcast")))
        return Other::GlobalSearch().SearchView(sessionId, server, country, latitude, longitude, divider, navigationUrl,
                                                resourceType);
    return std::nullopt;
}

using CommonOperation = Request (BroadcastCommonRequests::*)(Servers, Session, Geo, Parameters);

// Both pointers are set together or not at all. A null operation marks a type that is not handled
// here, and showsPage must not be called in that case.
struct CommonRoute {
    CommonOperation operation = nullptr;
    // whether the text becomes an answer, by broadcast type
    bool (*showsPage)(BroadcastType) = nullptr;
};

// Takes a type it ignores so that it fits the showsPage pointer, as Never does.
bool Always(BroadcastType)
{
    return true;
}

bool Never(BroadcastType)
{
    return false;
}

bool RadioOrPodcast(BroadcastType type)
{
    return type == BroadcastType::RADIO || type == BroadcastType::PODCAST;
}

bool RadioOrEpisode(BroadcastType type)
{
    return type == BroadcastType::RADIO || type == BroadcastType::EPISODE;
}

// Names the same five types for which BroadcastCommonRequests::Refresh builds a request. A type
// added to one place needs the other too: missing here, its refreshed page would be fetched and
// then dropped as a null answer.
bool Refreshable(BroadcastType type)
{
    return RadioOrPodcast(type) || type == BroadcastType::GLOBAL_DASHBOARD_SEARCH ||
           type == BroadcastType::GLOBAL_RADIO_SEARCH || type == BroadcastType::GLOBAL_PODCAST_SEARCH;
}

// Pairs each request type with its operation and with the test for showing a page. BACK for an
// episode, for example, gives NavigateBack and RadioOrPodcast: the request is sent, the test is
// false and the caller gets null. A new type without a case here falls to the default and is never
// sent.
CommonRoute RouteOf(RequestType type)
{
    using C = BroadcastCommonRequests;
    switch (type) {
    case RequestType::BACK: return {&C::NavigateBack, RadioOrPodcast};
    case RequestType::REFRESH: return {&C::Refresh, Refreshable};
    case RequestType::NAVIGATE_NEXT: return {&C::NavigateNext, RadioOrEpisode};
    case RequestType::NAVIGATE_PREVIOUS: return {&C::NavigatePrevious, RadioOrEpisode};
    case RequestType::FAVOR: return {&C::Favor, Never};
    case RequestType::UNFAVOR: return {&C::Unfavor, Never};
    case RequestType::BAN_STATION: return {&C::AddToBlacklist, Never};
    case RequestType::UNBAN_STATION: return {&C::RemoveFromBlacklist, Never};
    case RequestType::SET_LIST_AS_FAVOR: return {&C::SetListAsFavor, Never};
    case RequestType::SET_LIST_AS_UNFAVOR: return {&C::SetListAsUnfavor, Never};
    case RequestType::PIN_TO_HOME: return {&C::PinToHome, Never};
    case RequestType::UNPIN_FROM_HOME: return {&C::UnpinFromHome, Never};
    case RequestType::PIN_TO_HOME_ALL_PAGE: return {&C::PinToHomeAllPage, Never};
    case RequestType::UNPIN_FROM_HOME_ALL_PAGE: return {&C::UnpinFromHomeAllPage, Never};
    case RequestType::UPDATE_STATE: return {&C::UpdateState, Never};
    case RequestType::UPDATE_RECORDING: return {&C::UpdateRecording, Never};
    case RequestType::SPAWN_VIEW: return {&C::SpawnView, Always};
    case RequestType::GET_RADIO_VIEW: return {&C::GetRadioView, Always};
    case RequestType::GET_EPISODE_VIEW: return {&C::GetEpisodeView, Always};
    case RequestType::GET_PODCAST_VIEW: return {&C::GetPodcastView, Always};
    default: return {};
    }
}

using FavOperation = Request (Favlists::FavlistsAPI::*)(Servers, Session, Geo, Parameters);

// Null stands for a type that is no favourite-list request; SendFavRequest must test it before
// calling through the pointer.
FavOperation FavOperationOf(RequestType type)
{
    using F = Favlists::FavlistsAPI;
    switch (type) {
    case RequestType::GET_FAV_LISTS: return &F::GetFavlists;
    case RequestType::NEW_FAV_LIST: return &F::NewFavlists;
    case RequestType::RENAME_FAV_LIST: return &F::RenameFavlists;
    case RequestType::DELETE_FAV_LIST: return &F::DeleteFavlists;
    case RequestType::ACTIVATE_FAV_LIST: return &F::ActivateFavlists;
    default: return nullptr;
    }
}

} // namespace

// The parameters are taken by value because a coroutine keeps its own copies of them while it is
// suspended; references could outlive the caller's objects.
QCoro::Task<BroadcastBridge::Answer> BroadcastBridge::SendRequest(Geo geoData, Servers discoveredServers,
                                                                  Session sessionData, QString navigationUrl,
                                                                  QString commandType, QString broadcastType,
                                                                  QString resourceType, int tileCountDivider)
{
    const QString server = DirectoryAddress::FirstServer(discoveredServers);
    const QString sessionId = sessionData ? sessionData->session_id() : QString();
    std::optional<Request> request = PickRequest(geoData, server, sessionId, navigationUrl, commandType, broadcastType,
                                                 resourceType, tileCountDivider);
    // An unknown command yields an empty answer object and not null, so callers of this method can
    // read the result without a null test.
    if (!request)
        co_return std::make_shared<BroadcastAnswer>();
    const QString text = co_await std::move(*request);
    // This one command asks for a coloured edge and tells the factory to expect a "mixedListView";
    // the others leave both at their defaults.
    if (commandType == QLatin1String("shows_and_podcasts"))
        co_return MakeAnswer(text, server, true, QStringLiteral("mixedListView"));
    co_return MakeAnswer(text, server);
}

QCoro::Task<BroadcastBridge::Answer> BroadcastBridge::SendCommonRequest(Servers discoveredServers, Session sessionData,
                                                                        Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        co_return Answer();
    const CommonRoute route = RouteOf(commonParameters->RequestType());
    // Must come before showsPage is called, since a route without an operation has a null test as
    // well.
    if (!route.operation)
        co_return Answer();
    // read before the request: SetListAsFavor changes the record
    const bool showsPage = route.showsPage(commonParameters->BroadcastType());
    // Lives in the coroutine's frame, so the object is still there while its request is awaited.
    BroadcastCommonRequests requests;
    Request request = (requests.*route.operation)(discoveredServers, sessionData, geoData, commonParameters);
    const QString text = co_await std::move(request);
    // Tested after the await, so a request that shows no page has still finished before the caller
    // gets its null.
    if (!showsPage)
        co_return Answer();
    co_return MakeAnswer(text, DirectoryAddress::FirstServer(discoveredServers));
}

QCoro::Task<BroadcastBridge::Answer> BroadcastBridge::SendFavRequest(Servers discoveredServers, Session sessionData,
                                                                     Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        co_return Answer();
    const FavOperation operation = FavOperationOf(commonParameters->RequestType());
    if (!operation)
        co_return Answer();
    Favlists::FavlistsAPI favlists;
    Request request = (favlists.*operation)(discoveredServers, sessionData, geoData, commonParameters);
    const QString text = co_await std::move(request);
    // The type is read from the record again after the await, so the record must keep its request
    // type until the answer is there.
    if (commonParameters->RequestType() == RequestType::GET_FAV_LISTS)
        co_return MakeAnswer(text, DirectoryAddress::FirstServer(discoveredServers));
    // A change brings back no page: the text is handed on unparsed, and MakeAnswer with its
    // logging is not involved.
    auto answer = std::make_shared<BroadcastAnswer>();
    answer->set_BroadcastStringAnswer(text);
    co_return answer;
}

QCoro::Task<QString> BroadcastBridge::SendStaticRequest(Servers discoveredServers, Session sessionData, Geo geoData,
                                                        Parameters commonParameters)
{
    if (!commonParameters || commonParameters->RequestType() != RequestType::EXTENDED)
        co_return QStringLiteral("");
    BroadcastStaticRequests requests;
    auto request = requests.GetObject(discoveredServers, sessionData, geoData, commonParameters);
    const std::optional<QString> text = co_await std::move(request);
    const QString types = QStringLiteral("$types");
    // No text at all becomes an empty string, and a text without the member is returned unchanged,
    // so {"a":1} comes back as it is. The test looks at the raw text, not at parsed JSON.
    if (!text || !text->contains(types))
        co_return text.value_or(QStringLiteral(""));
    co_return Common::JsonHelper::DeletePartFromJson(*text, types);
}

} // namespace Wavoret::Api::Broadcast
