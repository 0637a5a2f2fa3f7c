/*
 * Plays the directory service: browsing, search, single items, favourite lists and static objects.
 * handle routes by path and method to a helper, which sends a stored fixture text, assembles a
 * view from fixture records through built, or merely acknowledges the call. The favourite lists
 * are the one thing changed here; they live in the caller's session, so later calls with that
 * session see the change. Malformed bodies get a 400, unknown paths and items a 404.
 */
#include "DirectoryApi.h"

#include "JsonText.h"

namespace {
constexpr int FIRST_RECORD_TYPE = 20;  // numbers below are views in types.json

// Cuts the prefix by length without comparing it, so the caller has to have matched it already.
// Trailing slashes go too: "/broadcast/radio/station/abc//" gives "abc".
QString tail(const QByteArray &path, const QByteArray &prefix) {
  auto rest = QString::fromUtf8(path.mid(prefix.size()));
  while (rest.endsWith('/')) rest.chop(1);
  return rest;
}
}  // namespace

// Written out as text, which keeps the members in this order; a QJsonObject would sort them by
// key.
HttpResponse DirectoryApi::ok() {
  return HttpResponse::json(200, "{\"type\":\"ok\",\"errorno\":0,\"description\":\"\",\"erroraction\":\"\"}");
}

// Returns the error to send, or nothing when the body is in order, so callers write "if (auto bad
// = ...) return *bad". parsed is filled on success alone and may be null when the caller has no
// use for the content.
std::optional<HttpResponse> DirectoryApi::requireMembers(const QByteArray &body, const QStringList &members,
                                                         QJsonObject *parsed) {
  bool valid = false;
  const auto object = JsonText::parseObject(body, &valid);
  if (!valid) return HttpResponse::error(400, 1, "the body is not a JSON object");
  // Only presence is tested: {"name": null} passes. A caller that needs a certain kind has to
  // check it itself.
  for (const auto &m : members) {
    if (!object.contains(m)) return HttpResponse::error(400, 1, "the body lacks the member " + m);
  }
  if (parsed) *parsed = object;
  return std::nullopt;
}

// Sends a stored answer with this server's address put in for "server". An empty text stands for
// an unknown view, so callers pass on whatever the file lookup gave them.
HttpResponse DirectoryApi::fixture(const QString &file) const {
  const auto text = fixtures.answer(file);
  if (text.isEmpty()) return HttpResponse::error(404, 404, "no such view");
  return HttpResponse::json(200, JsonText::substitute(text, {{"server", server}}));
}

// Wraps a body as a typed view. The text is joined by hand because QJsonObject sorts its keys,
// while here TYPES has to lead and its first entry has to be the view's own name.
HttpResponse DirectoryApi::built(const QString &view, const QJsonObject &body) const {
  // The view's own name comes first in the table: the client takes the first view name it finds.
  QByteArray types = "{\"" + QByteArray::number(fixtures.typeNumber(view)) + "\":\"" + view.toUtf8() + "\"";
  // Adds the named record types from 20 to 99 and skips numbers without a name. Of the view
  // numbers below 20, the view's own is the one listed.
  for (int n = FIRST_RECORD_TYPE; n < 100; ++n) {
    if (!fixtures.typeName(n).isEmpty()) types += ",\"" + QByteArray::number(n) + "\":\"" + fixtures.typeName(n).toUtf8() + "\"";
  }
  auto object = body;
  // Setting TYPE also guarantees that the object is not empty, so a member follows the comma
  // joined in below.
  object["TYPE"] = fixtures.typeNumber(view);
  // types is still open, and "}," closes it. mid(1) drops the body's opening brace, so {"TYPE":5}
  // continues the outer object: {"TYPES":{...},"TYPE":5}.
  return HttpResponse::json(200, "{\"TYPES\":" + types + "}," + JsonText::write(object).mid(1));
}

// The uid may belong to a station, a podcast or an episode. They are tried in that order, and the
// answer takes the shape of the kind found.
HttpResponse DirectoryApi::singleView(const QString &uid) const {
  const auto item = fixtures.stationItem(uid);
  if (item.isEmpty()) {
    if (!fixtures.podcastItem(uid).isEmpty()) return singlePodcast(uid);
    if (!fixtures.episode(uid).isEmpty()) return singleEpisode(uid);
    return HttpResponse::error(404, 404, "no such item");
  }
  // Members are copied from the fixture item by name. One the item lacks reads as Undefined, which
  // QJsonObject does not store, so it is left out of the view instead of becoming null.
  const QJsonObject data{{"TYPE", 46}, {"isFavorite", item["isFavorite"]}, {"isPinned", item["isPinned"]},
                         {"itemID", item["itemID"]}, {"navigationURL", item["navigationURL"]},
                         {"stream", item["stream"]}, {"currentlyPlaying", item["currentlyPlaying"]}};
  return built("jData.broadcast.radio.SingleStationEntity",
               {{"basePath", "/broadcast"}, {"isBackEnabled", true}, {"isNextEnabled", false},
                {"isPreviousEnabled", false}, {"resource", "radio"}, {"revision", 1}, {"data", data}});
}

// Reached from singleView, which has already found the podcast, and directly from handle, which
// has not; the empty check is for the second way.
HttpResponse DirectoryApi::singlePodcast(const QString &uid) const {
  const auto item = fixtures.podcastItem(uid);
  if (item.isEmpty()) return HttpResponse::error(404, 404, "no such podcast");
  const QJsonObject data{{"TYPE", 46}, {"isFavorite", item["isFavorite"]}, {"isPinned", item["isPinned"]},
                         {"itemID", item["itemID"]}, {"navigationURL", item["navigationURL"]}, {"isSubscribed", 0},
                         {"podcast", item["podcast"]}, {"latestEpisode", item["latestEpisode"]}};
  return built("jData.broadcast.podcast.SinglePodcastView",
               {{"basePath", "/broadcast"}, {"isBackEnabled", true}, {"isNextEnabled", false},
                {"isPreviousEnabled", false}, {"resource", "podcast"}, {"revision", 1}, {"data", data}});
}

// Joins two records: the episode found by uid and the podcast it names in podcastUID.
HttpResponse DirectoryApi::singleEpisode(const QString &uid) const {
  const auto episode = fixtures.episode(uid);
  if (episode.isEmpty()) return HttpResponse::error(404, 404, "no such episode");
  // If the podcast is unknown this is Undefined, and the view goes out without a podcast member.
  const auto podcast = fixtures.podcastItem(episode["podcastUID"].toString())["podcast"];
  // An episode has no item record with favourite and pin marks, so these are fixed at 0. The
  // navigationURL is made from the uid and is a path that handle leads back to this method.
  const QJsonObject data{{"TYPE", 46}, {"isFavorite", 0}, {"isPinned", 0}, {"itemID", 0},
                         {"navigationURL", "/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/" + uid},
                         {"episode", episode}, {"isSubscribed", 0}, {"podcast", podcast}};
  return built("jData.broadcast.podcast.SingleEpisodeView",
               {{"basePath", "/broadcast"}, {"isBackEnabled", true}, {"isNextEnabled", true},
                {"isPreviousEnabled", true}, {"resource", "subpodcast"}, {"revision", 1}, {"data", data}});
}

// Unlike the single views, this one carries its members at the top level, with no data object
// around them.
HttpResponse DirectoryApi::episodeDownload(const QString &uid) const {
  const auto episode = fixtures.episode(uid);
  if (episode.isEmpty()) return HttpResponse::error(404, 404, "no such episode");
  // Made an object because its members are read one by one below; for an unknown podcast it is
  // empty and those members drop out.
  const auto podcast = fixtures.podcastItem(episode["podcastUID"].toString())["podcast"].toObject();
  // The media URL is derived from the uid: "e1" ends in /media/episodes/e1.mp3 on this server. A
  // default QJsonValue is null, not Undefined, so web is sent as an explicit null.
  QJsonObject body{{"itemID", 0}, {"groupID", 0}, {"text", episode["episodeName"]}, {"customStyle", ""},
                   {"navigationURL", ""}, {"isFavorite", -1}, {"isPinned", -1}, {"headerGroupType", 0},
                   {"author", podcast["author"]}, {"displayPubDate", episode["displayPubDate"]},
                   {"episodeDescription", episode["episodeDescription"]}, {"episodeName", episode["episodeName"]},
                   {"episodeUID", uid}, {"logo", podcast["logo"]}, {"mediaType", episode["mediaType"]},
                   {"podcastName", podcast["podcastName"]}, {"podcastUID", podcast["podcastUID"]},
                   {"url", "http://" + QString::fromUtf8(server) + "/media/episodes/" + uid + ".mp3"},
                   {"web", QJsonValue()}};
  return built("jData.broadcast.podcast.EpisodeDownload", body);
}

// Lists, creates, renames, deletes and activates the session's favourite lists. The resource
// parameter is required for each of these; after the one GET call the rest must be POST, either
// /favorites/new or /favorites/<uid>/<operation>.
HttpResponse DirectoryApi::favorites(Session &session, const HttpRequest &request, const QByteArray &rest) {
  if (request.queryValue("resource") != "favorites") return HttpResponse::error(400, 1, "resource must be favorites");
  if (rest == "/favorites/favlists" && request.method == "GET") {
    return built("jData.favorites.FavlistResultSet",
                 {{"basePath", "/favorites"}, {"breadcrumbs", QJsonArray()}, {"isBackEnabled", false},
                  {"isNextEnabled", false}, {"isPreviousEnabled", false}, {"isFavorite", -1}, {"isPinned", -1},
                  {"query", ""}, {"resource", "favorites"}, {"revision", 1}, {"title", "Favourite lists"},
                  {"data", session.favlists}});
  }
  if (request.method != "POST") return HttpResponse::error(404, 404, "no such call");
  // A reference, so the edits below land in the session; a copy would lose them.
  auto &lists = session.favlists;
  QJsonObject body;
  if (rest == "/favorites/new") {
    // Checked before the id is taken, so a refused call uses up no number.
    if (auto bad = requireMembers(request.body, {"name"}, &body)) return *bad;
    // The counter only rises here, so the uid of a deleted list is not given out again.
    const int id = session.nextFavlistId++;
    const auto uid = QString("fav-%1").arg(id);
    lists.append(QJsonObject{{"TYPE", 34}, {"itemID", id}, {"groupID", 0}, {"text", body["name"]},
                             {"customStyle", ""}, {"navigationURL", "/broadcast/radio/favorites/"}, {"isFavorite", -1},
                             {"isPinned", -1}, {"headerGroupType", 0}, {"countFavorites", 0}, {"favlistUID", uid},
                             {"isActive", false}, {"name", body["name"]}});
    // The caller needs the new uid for later calls on the list; id 7 becomes "fav-7".
    return HttpResponse::json(200, JsonText::write({{"type", "ok"}, {"errorno", 0}, {"favlistUID", uid}}));
  }
  // The path starts with a slash, so section 0 is empty: "/favorites/fav-3/rename" gives
  // "favorites" as 1, "fav-3" as 2 and "rename" as 3.
  const auto uid = QString::fromUtf8(rest).section('/', 2, 2);
  const auto op = QString::fromUtf8(rest).section('/', 3, 3);
  qsizetype index = -1;
  for (qsizetype i = 0; i < lists.size(); ++i) {
    if (lists[i].toObject()["favlistUID"].toString() == uid) index = i;
  }
  // The list is looked up before the operation is judged, so an unknown operation on an unknown
  // list reports the list.
  if (index < 0) return HttpResponse::error(404, 30, "no such favourite list");
  if (op == "rename") {
    if (auto bad = requireMembers(request.body, {"name"}, &body)) return *bad;
    // Indexing and toObject give a copy, so the changed list has to be written back into the
    // array.
    auto list = lists[index].toObject();
    list["name"] = body["name"];
    // name and text hold the same title, as they do at creation, so a rename sets both.
    list["text"] = body["name"];
    lists[index] = list;
  } else if (op == "delete" || op == "activate") {
    // An exact comparison of bytes: "{ }" is refused as well.
    if (request.body != "{}") return HttpResponse::error(400, 1, "the body must be {}");
    if (op == "delete") {
      lists.removeAt(index);
    } else {
      // Rewrites each list so that activating one switches the others off and a single list stays
      // active.
      for (qsizetype i = 0; i < lists.size(); ++i) {
        auto list = lists[i].toObject();
        list["isActive"] = i == index;
        lists[i] = list;
      }
    }
  } else {
    return HttpResponse::error(404, 404, "no such call");
  }
  return ok();
}

// The order of the tests is part of the routing. Favourites come first because they take both GET
// and POST; next come the POST calls, and whatever passes the method check is a GET. Among those
// the first match wins, and the last line tries the path as a fixture.
HttpResponse DirectoryApi::handle(Session &session, const HttpRequest &request, const QByteArray &rest) {
  if (rest.startsWith("/favorites/")) return favorites(session, request, rest);
  if (request.method == "POST") {
    // The keys are whole paths, so a POST with anything appended is unknown. The values are the
    // members its body must have.
    static const QHash<QByteArray, QStringList> bodies{
        {"/broadcast/common/favor", {"resource", "items"}},       {"/broadcast/common/unfavor", {"resource", "items"}},
        {"/broadcast/common/blacklist", {"resource", "items"}},   {"/broadcast/common/unblacklist", {"resource", "items"}},
        {"/broadcast/radio/update_recording", {"recording"}}};
    if (!bodies.contains(rest)) return HttpResponse::error(404, 404, "no such call");
    QJsonObject body;
    if (auto bad = requireMembers(request.body, bodies.value(rest), &body)) return *bad;
    // requireMembers has shown that the member is there, not what kind it is.
    if (rest.endsWith("update_recording") && !body["recording"].isArray()) {
      return HttpResponse::error(400, 1, "recording must be an array");
    }
    // The body is checked and then dropped; nothing in the session changes.
    return ok();
  }
  if (request.method != "GET") return HttpResponse::error(404, 404, "no such call");
  const auto resource = QString::fromUtf8(request.queryValue("resource"));
  // Acknowledged whatever follows the prefix, with no lookup of the item.
  if (rest.startsWith("/broadcast/common/pin/") || rest.startsWith("/broadcast/common/unpin/") ||
      rest.startsWith("/broadcast/common/update_state/")) {
    return ok();
  }
  // No history is kept: back, next and previous answer with the view of the named resource, or
  // radio when none is given. This stands before the station routes, so a station path ending in
  // /refresh gets that view and not the station.
  if (rest == "/broadcast/common/back" || rest == "/broadcast/common/next" || rest == "/broadcast/common/previous" ||
      rest.endsWith("/refresh")) {
    return fixture(fixtures.fileForResource(resource.isEmpty() ? "radio" : resource));
  }
  // Here the resource is passed on as it came, without the fallback to radio.
  if (rest == "/broadcast/common/spawnView") return fixture(fixtures.fileForResource(resource));
  if (rest == "/globalsearch/search") return fixture(fixtures.fileForSearch(resource));
  // In this and the following routes the prefix given to tail has to be the one just tested, since
  // tail cuts by its length.
  if (rest.startsWith("/broadcast/radio/station/")) return singleView(tail(rest, "/broadcast/radio/station/"));
  if (rest.startsWith("/broadcast/common/view/")) return singleView(tail(rest, "/broadcast/common/view/"));
  if (rest.startsWith("/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/")) {
    return singleEpisode(tail(rest, "/broadcast/podcast/browse/HomeView/PodcastEpisodeList/OneEpisode/"));
  }
  if (rest.startsWith("/broadcast/podcast/browse/HomeView/OnePodcast/")) {
    return singlePodcast(tail(rest, "/broadcast/podcast/browse/HomeView/OnePodcast/"));
  }
  // An exact path; the podcast is named in the query and not in the path.
  if (rest == "/broadcast/podcast/PodcastEpisodeList") {
    return fixture(fixtures.episodeListFile(QString::fromUtf8(request.queryValue("podcastUID"))));
  }
  if (rest.startsWith("/broadcastepisode/") && rest.endsWith("/episode")) {
    // For "/broadcastepisode/e1/episode", section 2 is "e1".
    return episodeDownload(QString::fromUtf8(rest).section('/', 2, 2));
  }
  if (rest.startsWith("/staticinfo/getobject/")) {
    // Sent as stored: unlike fixture, no server address is filled in.
    const auto text = fixtures.staticObject(tail(rest, "/staticinfo/getobject/"));
    if (text.isEmpty()) return HttpResponse::error(404, 404, "no such object");
    return HttpResponse::json(200, text);
  }
  // Any other GET is looked up by its path; if that leads to no text, fixture answers with a 404.
  return fixture(fixtures.fileForPath(rest));
}
