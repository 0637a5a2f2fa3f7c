/*
 * Builds the path, query and, for some operations, the JSON body of the directory's common
 * requests and hands them to DirectoryCall. Each public method first refuses a null record, then
 * composes its address from the record's fields and passes it to Get or Post, which add the first
 * server and the session id through Call. Refresh is a second dispatcher that chooses one of three
 * refresh methods by broadcast type. The methods keep no state, but the two that set a whole list
 * write to the caller's record, and their body has to be built before their path.
 */
#include "api/broadcast/BroadcastCommonRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "api/requests/JsonBody.h"
#include "common/settings/ApplicationSettings.h"

namespace Wavoret::Api::Broadcast {

using Common::BroadcastType;
using Common::HttpRequestType;
using Common::Settings::ApplicationSettings;
using Requests::JsonBody;
using A = DirectoryAddress;

namespace {

// Sets up the GET call that Get, Post and UpdateState start from. The operation name becomes part
// of the call's label, and a missing session gives an empty id instead of stopping the request.
DirectoryCall Call(const char *operation, const Servers &servers, const Session &session, QString path)
{
    return DirectoryCall::Get(QStringLiteral("BroadcastCommonRequests : ") + QLatin1String(operation),
                              A::FirstServer(servers), session ? session->session_id() : QString(), std::move(path));
}

// A plain function and no coroutine: it has finished reading its references when it returns the
// task, so callers may pass their own parameters and temporaries.
QCoro::Task<QString> Get(const char *operation, const Servers &servers, const Session &session, QString path)
{
    return DirectoryCall::Send(Call(operation, servers, session, std::move(path)));
}

// Starts from the GET call and switches it to POST. The body is turned into text before Send gets
// the call, so the JsonBody need not outlive this function.
QCoro::Task<QString> Post(const char *operation, const Servers &servers, const Session &session, QString path,
                          const JsonBody &body)
{
    DirectoryCall call = Call(operation, servers, session, std::move(path));
    call.type = HttpRequestType::POST;
    call.body = body.ToString();
    return DirectoryCall::Send(std::move(call));
}

// For use in a query, where the resource goes through A::Value; the JSON bodies take the same
// field as it stands. The record must not be null.
QString Resource(const Parameters &p)
{
    return A::Value(p->Resource());
}

JsonBody ResourceAndItems(const Parameters &p)
{
    return JsonBody().Text(QStringLiteral("resource"), p->Resource()).Text(QStringLiteral("items"), p->ItemId());
}

// Overwrites the record's resource with "radio" and then builds the body from it. The write goes
// to the caller's record and outlasts the request: a record that came with the resource "abc"
// holds "radio" afterwards, and so does every Resource call made on it later.
JsonBody ItemsOfRadioList(const Parameters &p)
{
    p->set_Resource(QStringLiteral("radio"));
    return JsonBody().Text(QStringLiteral("items"), p->ItemId()).Text(QStringLiteral("resource"), p->Resource());
}

// Has no leading '?' or '&', so the caller supplies the separator. The media type is read from the
// settings at each call.
QString PodcastQuery()
{
    return QStringLiteral("mediaType=") + ApplicationSettings::PodcastMediaType() + A::LanguagePart() +
           QStringLiteral("&includeSublists=false");
}

struct Location {
    QString country, latitude, longitude;
};

// A missing location gives three empty texts, so the refresh methods can build their query without
// testing for null themselves.
Location Where(const Geo &geo)
{
    if (!geo)
        return {};
    return {geo->country_code(), geo->latitude(), geo->longitude()};
}

// Gives a method without a record a task to return, so its caller can await the result as usual.
// It must be reached before any field of the record is read. BroadcastBridge turns null records
// away earlier, so this serves other callers.
QCoro::Task<QString> NoParameters(const char *operation)
{
    return DirectoryCall::Refuse(QStringLiteral("BroadcastCommonRequests : ") + QLatin1String(operation),
                                 QStringLiteral("no request parameters"));
}

} // namespace

using R = BroadcastCommonRequests::Request;

// The location goes unused, but the parameter has to stay: BroadcastBridge calls these methods
// through one pointer type, and a method with another signature would not fit its table.
R BroadcastCommonRequests::GetRadioView(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("GetRadioView");
    return Get("GetRadioView", s, session,
               QStringLiteral("/broadcast/common/view/") + A::Value(commonParameters->ItemUid()) +
                   QStringLiteral("?resource=") + Resource(commonParameters));
}

// The podcast is named by ItemUid in the path and no resource is sent, unlike in GetRadioView.
R BroadcastCommonRequests::GetPodcastView(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("GetPodcastView");
    return Get("GetPodcastView", s, session,
               QStringLiteral("/broadcast/podcast/browse/HomeView/OnePodcast/") +
                   A::Value(commonParameters->ItemUid()) + QLatin1Char('?') + PodcastQuery());
}

// The query opens with "?&", so an empty part stands before mediaType; PodcastQuery itself brings
// no separator.
R BroadcastCommonRequests::GetEpisodeView(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("GetEpisodeView");
    return Get("GetEpisodeView", s, session,
               QStringLiteral("/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/") +
                   A::Value(commonParameters->ItemUid()) + QStringLiteral("?&") + PodcastQuery());
}

R BroadcastCommonRequests::SpawnView(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("SpawnView");
    // The target is sent twice, as resource and as originResource, and the view it is opened from
    // goes between them. With the target "b" and the origin "a" the query holds resource b,
    // spawnOriginResource a and originResource b.
    const QString to = A::Value(commonParameters->SpawnToResource());
    return Get("SpawnView", s, session,
               QStringLiteral("/broadcast/common/spawnView?resource=") + to + QStringLiteral("&spawnOriginResource=") +
                   A::Value(commonParameters->SpawnFromResource()) + QStringLiteral("&originResource=") + to);
}

R BroadcastCommonRequests::UpdateState(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("UpdateState");
    // Builds the call by hand instead of using Get, because the request space has to be set before
    // it is sent. It stays a GET, with the new state in the query.
    DirectoryCall call =
        Call("UpdateState", s, session,
             QStringLiteral("/broadcast/common/update_state/") + A::Value(commonParameters->ItemId()) +
                 QStringLiteral("?includeSublists=false&new_state=") + A::Value(commonParameters->NewState()));
    call.space = commonParameters->RequestSpace();
    return DirectoryCall::Send(std::move(call));
}

R BroadcastCommonRequests::UpdateRecording(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("UpdateRecording");
    // The list may be null, which is then passed on as an empty list; dereferencing it untested
    // would crash.
    const auto items = commonParameters->StringItems();
    JsonBody body;
    body.Texts(QStringLiteral("recording"), items ? QStringList(*items) : QStringList());
    // The member is left out when there is no resource, so the body then holds the recording list
    // alone.
    if (!commonParameters->Resource().isEmpty())
        body.Text(QStringLiteral("resource"), commonParameters->Resource());
    return Post("UpdateRecording", s, session, QStringLiteral("/broadcast/radio/update_recording"), body);
}

// Changes the home page through a GET, with the item in the path and the list it belongs to in the
// query. UnpinFromHome mirrors it, so a change to one address usually concerns the other.
R BroadcastCommonRequests::PinToHome(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("PinToHome");
    return Get("PinToHome", s, session,
               QStringLiteral("/broadcast/common/pin/") + A::Value(commonParameters->ItemId()) +
                   QStringLiteral("?includeSublists=false&resource=") + Resource(commonParameters));
}

R BroadcastCommonRequests::UnpinFromHome(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("UnpinFromHome");
    return Get("UnpinFromHome", s, session,
               QStringLiteral("/broadcast/common/unpin/") + A::Value(commonParameters->ItemId()) +
                   QStringLiteral("?includeSublists=false&resource=") + Resource(commonParameters));
}

// Pins by resource alone: the path ends right after "pin/" with no item id, which is what sets it
// apart from PinToHome. ItemId is not read, even if the record has one.
R BroadcastCommonRequests::PinToHomeAllPage(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("PinToHomeAllPage");
    return Get("PinToHomeAllPage", s, session,
               QStringLiteral("/broadcast/common/pin/?includeSublists=false&resource=") + Resource(commonParameters));
}

R BroadcastCommonRequests::UnpinFromHomeAllPage(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("UnpinFromHomeAllPage");
    return Get("UnpinFromHomeAllPage", s, session,
               QStringLiteral("/broadcast/common/unpin/?includeSublists=false&resource=") + Resource(commonParameters));
}

// The resource is the one thing that tells the service where to go on from, so the record must
// carry that of the view being left. NavigatePrevious works the same way.
R BroadcastCommonRequests::NavigateNext(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("NavigateNext");
    return Get("NavigateNext", s, session,
               QStringLiteral("/broadcast/common/next?resource=") + Resource(commonParameters));
}

R BroadcastCommonRequests::NavigatePrevious(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("NavigatePrevious");
    return Get("NavigatePrevious", s, session,
               QStringLiteral("/broadcast/common/previous?resource=") + Resource(commonParameters));
}

R BroadcastCommonRequests::NavigateBack(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("NavigateBack");
    QString path = QStringLiteral("/broadcast/common/back?includeSublists=false");
    // A podcast also needs its media type. The language is fixed to "en" here and does not come
    // from LanguagePart, as it does in PodcastQuery and RefreshPodcast.
    if (commonParameters->BroadcastType() == BroadcastType::PODCAST)
        path += QStringLiteral("&primaryLanguage=en&mediaType=") + ApplicationSettings::PodcastMediaType();
    return Get("NavigateBack", s, session, path + QStringLiteral("&resource=") + Resource(commonParameters));
}

// The resource travels twice, in the query and in the body; the body adds the item. The two
// blacklist methods are built the same way.
R BroadcastCommonRequests::Favor(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("Favor");
    return Post("Favor", s, session, QStringLiteral("/broadcast/common/favor?resource=") + Resource(commonParameters),
                ResourceAndItems(commonParameters));
}

R BroadcastCommonRequests::Unfavor(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("Unfavor");
    JsonBody body = ResourceAndItems(commonParameters);
    // For radio the record's NewState names the target list and is sent as a third member beside
    // resource and items. Other types send just those two, and their NewState is ignored.
    if (commonParameters->BroadcastType() == BroadcastType::RADIO)
        body.Text(QStringLiteral("targetList"), commonParameters->NewState());
    return Post("Unfavor", s, session,
                QStringLiteral("/broadcast/common/unfavor?resource=") + Resource(commonParameters), body);
}

R BroadcastCommonRequests::SetListAsFavor(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("SetListAsFavor");
    // Needs its own statement before the call. It sets the record's resource to "radio", which the
    // path below then reads. As C++ leaves the order of function arguments open, building the body
    // inside the call could put the old resource into the path.
    const JsonBody body = ItemsOfRadioList(commonParameters);
    return Post("SetListAsFavor", s, session,
                QStringLiteral("/broadcast/common/favor?includeSublists=false&resource=") + Resource(commonParameters),
                body);
}

R BroadcastCommonRequests::SetListAsUnfavor(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("SetListAsUnfavor");
    // As in SetListAsFavor, this must run before the path is composed, so that path and body both
    // carry "radio".
    const JsonBody body = ItemsOfRadioList(commonParameters);
    return Post(
        "SetListAsUnfavor", s, session,
        QStringLiteral("/broadcast/common/unfavor?includeSublists=false&resource=") + Resource(commonParameters), body);
}

R BroadcastCommonRequests::AddToBlacklist(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("AddToBlacklist");
    return Post("AddToBlacklist", s, session,
                QStringLiteral("/broadcast/common/blacklist?resource=") + Resource(commonParameters),
                ResourceAndItems(commonParameters));
}

R BroadcastCommonRequests::RemoveFromBlacklist(Servers s, Session session, Geo, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("RemoveFromBlacklist");
    return Post("RemoveFromBlacklist", s, session,
                QStringLiteral("/broadcast/common/unblacklist?resource=") + Resource(commonParameters),
                ResourceAndItems(commonParameters));
}

// The location matters here, unlike in the other public requests. The broadcast type is read
// before the record is moved into the chosen method, so each branch may give its arguments away.
R BroadcastCommonRequests::Refresh(Servers s, Session session, Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("Refresh");
    switch (commonParameters->BroadcastType()) {
    case BroadcastType::RADIO:
        return RefreshRadio(std::move(s), std::move(session), std::move(geoData), std::move(commonParameters));
    case BroadcastType::PODCAST:
        return RefreshPodcast(std::move(s), std::move(session), std::move(geoData), std::move(commonParameters));
    case BroadcastType::GLOBAL_DASHBOARD_SEARCH:
    case BroadcastType::GLOBAL_RADIO_SEARCH:
    case BroadcastType::GLOBAL_PODCAST_SEARCH:
        return RefreshGlobal(std::move(s), std::move(session), std::move(geoData), std::move(commonParameters));
    // Other types, an episode for example, get a task from Nothing. BroadcastBridge returns null
    // for them, as its Refreshable test is false.
    default: return DirectoryCall::Nothing();
    }
}

// StreamFilter comes directly after the '?' and is given false, while RefreshGlobal appends it
// behind other parameters and gives true. Keep the flag in step with the position when moving it.
R BroadcastCommonRequests::RefreshRadio(Servers s, Session session, Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("RefreshRadio");
    const Location at = Where(geoData);
    return Get("RefreshRadio", s, session,
               QStringLiteral("/broadcast/radio/browse/refresh?") + A::StreamFilter(false) + A::OrderPart() +
                   A::LocationPart(at.country, at.latitude, at.longitude) + QStringLiteral("&includeSublists=false") +
                   A::RefreshTilePart(commonParameters->TileCountDivider()) + QStringLiteral("&resource=") +
                   Resource(commonParameters));
}

// Sends latitude and longitude without the country, so it writes them out itself and does not use
// LocationPart. Without a location both names stay in the query with empty values.
R BroadcastCommonRequests::RefreshPodcast(Servers s, Session session, Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("RefreshPodcast");
    const Location at = Where(geoData);
    return Get("RefreshPodcast", s, session,
               QStringLiteral("/broadcast/podcast/browse/refresh?mediaType=") +
                   ApplicationSettings::PodcastMediaType() + A::LanguagePart() + QStringLiteral("&latitude=") +
                   A::Value(at.latitude) + QStringLiteral("&longitude=") + A::Value(at.longitude) +
                   A::RefreshTilePart(commonParameters->TileCountDivider()) + QStringLiteral("&resource=") +
                   Resource(commonParameters) + QStringLiteral("&includeSublists=false"));
}

// Serves the three global searches with one address. The order is fixed to rank, descending, where
// RefreshRadio takes its order from OrderPart.
R BroadcastCommonRequests::RefreshGlobal(Servers s, Session session, Geo geoData, Parameters commonParameters)
{
    if (!commonParameters)
        return NoParameters("RefreshGlobal");
    const Location at = Where(geoData);
    QString path = QStringLiteral("/broadcast/refresh?orderby=rank&orderdirection=desc") +
                   A::LocationPart(at.country, at.latitude, at.longitude) + QStringLiteral("&includeSublists=false") +
                   A::RefreshTilePart(commonParameters->TileCountDivider()) + QStringLiteral("&resource=") +
                   Resource(commonParameters);
    // A radio search adds the stream filter, a podcast search the media type and language. A
    // dashboard search matches neither branch and is sent with the common part alone.
    if (commonParameters->BroadcastType() == BroadcastType::GLOBAL_RADIO_SEARCH)
        path += A::StreamFilter(true);
    else if (commonParameters->BroadcastType() == BroadcastType::GLOBAL_PODCAST_SEARCH)
        path += QStringLiteral("&mediaType=") + ApplicationSettings::PodcastMediaType() + A::LanguagePart();
    return Get("RefreshGlobal", s, session, path);
}

} // namespace Wavoret::Api::Broadcast
