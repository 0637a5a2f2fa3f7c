/*
 * Answers the service's HTTP requests. handle() asks the fault plan first, lets route() pick the
 * call unless a fault replaces it, and logs the outcome. A client goes through discovery and
 * newSession() before the calls under its session id, which sessionCall() spreads over stream
 * reports, account calls and the directory. The account list in the fixtures is shared:
 * registration adds to it and newSession() reads it. The server member must be set before the
 * first request, because answers quote it.
 */
#include "ServiceApi.h"

#include "JsonText.h"

#include <QDateTime>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace {
// The allowance holds in both directions, and a difference of exactly 900 seconds still passes.
constexpr qint64 CLOCK_SKEW_S = 15 * 60;
const QByteArray SIGNATURE_PREFIX = "QRX WEB0001:";
// The report format has a space between date and time, three digits of milliseconds and a final Z,
// as in "2024-01-31 23:59:59.000Z". Hours, minutes and seconds are held to their ranges; month and
// day need only be two digits.
const QRegularExpression ZULU_TIME("^\\d{4}-\\d\\d-\\d\\d ([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\\.\\d{3}Z$");
}  // namespace

// Apart from the keys, the arguments are kept as references, so those objects must outlive this
// one.
ServiceApi::ServiceApi(Fixtures &f, SessionStore &s, RequestLog &l, FaultPlan &p, TrackAnnouncer &t, IcyServer &i,
                       const MediaLibrary &m, ServiceKeys k)
    : fixtures(f), sessions(s), log(l), faults(p), tracks(t), icy(i), media(m), keys(std::move(k)), directory(f) {}

HttpResponse ServiceApi::handle(const HttpRequest &request) {
  // Copied on each request because server is a public member that can be set after construction.
  directory.server = server;
  const auto fault = faults.take(request.path);
  HttpResponse response;
  // A "slow" fault still runs the call and is then applied to its real answer. Other kinds are
  // applied to an empty response without calling route(), so they change no session or account.
  if (fault && fault->value("kind").toString() != "slow") {
    response = FaultPlan::apply(*fault, {});  // the real call does not happen
  } else {
    response = route(request);
    if (fault) response = FaultPlan::apply(*fault, response);
  }
  // Logged after the answer is known, so that faults show up with the status they produced. An
  // aborted response counts as status 0.
  log.add(request, request.secure ? "https" : "http", response.abort ? 0 : response.status);
  return response;
}

// The signature is an HMAC-SHA1 in base64 over target, timestamp and uid, joined with no
// separator: "/3.0/x", "1700000000" and "u1" are signed as "/3.0/x1700000000u1". A change to the
// order or the joining makes clients' signatures fail. A missing or non-numeric timestamp is
// refused before the clock is compared.
bool ServiceApi::signatureValid(const HttpRequest &request) const {
  const auto stamp = request.header("X-VTK-Timestamp");
  const auto uid = request.header("X-VTK-UID");
  const auto authorization = request.header("Authorization");
  bool ok = false;
  const auto seconds = stamp.toLongLong(&ok);
  if (!ok || uid.isEmpty() || !authorization.startsWith(SIGNATURE_PREFIX)) return false;
  if (qAbs(QDateTime::currentSecsSinceEpoch() - seconds) > CLOCK_SKEW_S) return false;
  const auto expected = QMessageAuthenticationCode::hash(request.target + stamp + uid,
                                                         QByteArray::fromBase64(keys.signingKey),
                                                         QCryptographicHash::Sha1).toBase64();
  return authorization.mid(SIGNATURE_PREFIX.size()) == expected;
}

// The order of the checks matters: the unsigned paths must be answered before signatureValid(),
// and the two calls that need no session before the session lookup, which would take "discovery"
// or "session" for a session id.
HttpResponse ServiceApi::route(const HttpRequest &request) {
  // The geo-location service and the episode files are other hosts in real life: they check no signature.
  if (request.path == "/" && request.method == "GET") {
    return HttpResponse::json(200, fixtures.answer("geo.json"));
  }
  if (request.path.startsWith("/media/")) return episodeFile(request);
  // The pages the dialogs of the client information name (dialog.json); a browser asks for them unsigned.
  if (request.path.startsWith("/dialog/") && request.path.endsWith(".html")) return dialogPage(request);
  const auto parts = request.path.split('/');  // "", version, session or call, ...
  // The size is tested first because parts[1] here and parts[2] below are read without another
  // check.
  if (parts.size() < 3 || parts[1] != "3.0") return HttpResponse::error(404, 404, "no such call");
  if (!signatureValid(request)) return HttpResponse::error(401, 2, "the request signature is not valid");
  if (request.path == "/3.0/discovery" && request.method == "POST") return discovery(request);
  if (request.path == "/3.0/session/new" && request.method == "POST") return newSession(request);
  auto *session = sessions.find(QString::fromUtf8(parts[2]));
  if (!session) return HttpResponse::error(401, 4, "the session is not known", "rediscovery");
  // Cuts off the version and session with their two slashes. For "/3.0/abc/session/ping" that is 3
  // + 3 + 2 = 8 characters, leaving "/session/ping" with its leading slash, which the comparisons
  // in sessionCall() rely on.
  const auto rest = request.path.mid(parts[1].size() + parts[2].size() + 2);
  return sessionCall(*session, request, rest);
}

HttpResponse ServiceApi::discovery(const HttpRequest &request) {
  // requireMembers() hands back a ready error response when the body does not suit, and it is
  // returned as it is. The other calls use it the same way.
  if (auto bad = DirectoryApi::requireMembers(request.body, {"wavoret_kind", "wavoret_version", "clientuuid", "location"})) {
    return *bad;
  }
  return HttpResponse::json(200, "{\"isServersReal\":true,\"server\":[\"" + server + "\"]}");
}

// Derives the password from the name itself. A UUID of 36 characters loses its hyphens, its 32
// digits become 16 bytes, and their HMAC-SHA1 is returned as 40 hexadecimal digits. A name of
// another form gives an empty string, so a caller must not accept an empty password as a match.
QString ServiceApi::anonymousPassword(const QString &userName) const {
  const auto digits = QString(userName).remove('-').toLatin1();
  static const QRegularExpression hex("^[0-9a-fA-F]{32}$");
  if (!hex.match(QString::fromLatin1(digits)).hasMatch()) return {};
  return QString::fromLatin1(QMessageAuthenticationCode::hash(QByteArray::fromHex(digits),
                                                               QByteArray::fromHex(keys.anonymousSecret),
                                                               QCryptographicHash::Sha1).toHex());
}

// Signs in a listed account by its password, or an anonymous user whose name equals user_uuid and
// whose password is the one anonymousPassword() derives. The format checks come first, so a
// malformed body is refused with status 400 whatever the password.
HttpResponse ServiceApi::newSession(const HttpRequest &request) {
  QJsonObject body;
  if (auto bad = DirectoryApi::requireMembers(request.body, {"username", "password", "language", "wavoret_kind",
                                                             "wavoret_version", "user_uuid", "machine_uuid", "time",
                                                             "skin"}, &body)) {
    return *bad;
  }
  if (!ZULU_TIME.match(body["time"].toString()).hasMatch()) return HttpResponse::error(400, 1, "time is not in the report format");
  const auto iconset = body["skin"].toObject().value("iconset").toString();
  if (iconset != "light" && iconset != "dark") return HttpResponse::error(400, 1, "skin.iconset must be light or dark");
  const auto user = body["username"].toString();
  const auto password = body["password"].toString();
  bool known = false;
  bool anonymous = false;
  for (const auto &value : fixtures.accounts.value("accounts").toArray()) {
    const auto account = value.toObject();
    // The search does not stop at a match, so if a name is listed twice the last entry decides.
    if (account["username"].toString() == user) known = account["password"].toString() == password;
  }
  if (!known && user == body["user_uuid"].toString() && !password.isEmpty() && password == anonymousPassword(user)) {
    known = anonymous = true;
  }
  if (!known) {
    // Wrong credentials are reported inside a 200 answer through errorno 7, with the same members
    // as a successful one and an empty session_id.
    return HttpResponse::json(200, "{\"type\":\"session\",\"errorno\":7,\"description\":\"authentication failed\","
                                   "\"erroraction\":\"\",\"facebook\":{\"name\":\"\",\"permanent\":false,\"uid\":\"\"},"
                                   "\"isSessionReal\":true,\"jid\":\"\",\"session_id\":\"\",\"timeout\":0}");
  }
  auto &session = sessions.open(user, anonymous, fixtures.favlists);
  // The channel account is made before the answer goes out, so a client that receives a jid can
  // use it at once.
  if (!sessions.createXmppAccount(session.id, session.id)) {
    return HttpResponse::error(500, 1, "the event channel account could not be made");
  }
  const QJsonObject answer{{"type", "session"}, {"errorno", 0}, {"description", ""}, {"erroraction", ""},
                           {"facebook", QJsonObject{{"name", ""}, {"permanent", false}, {"uid", ""}}},
                           {"isSessionReal", true}, {"jid", session.jid}, {"session_id", session.id}, {"timeout", 300}};
  return HttpResponse::json(200, JsonText::write(answer));
}

HttpResponse ServiceApi::sessionCall(Session &session, const HttpRequest &request, const QByteArray &rest) {
  if (rest == "/session/ping" && request.method == "GET") {
    if (!ZULU_TIME.match(QString::fromUtf8(request.queryValue("time"))).hasMatch()) {
      return HttpResponse::error(400, 1, "time is not in the report format");
    }
    return DirectoryApi::ok();
  }
  if (rest.startsWith("/broadcaststream/")) {
    // "/broadcaststream/42/mirrors" gives uid "42" and op "mirrors". Everything after the uid
    // belongs to op, so a path with further parts matches no known call.
    return stream(session, request, QString::fromUtf8(rest).section('/', 2, 2), QString::fromUtf8(rest).section('/', 3));
  }
  if (rest.startsWith("/user/") || rest.startsWith("/dialog/") || rest.startsWith("/facebook/")) {
    return account(session, request, rest);
  }
  return directory.handle(session, request, rest);
}

// Serves the mirror list of a stream and takes in the reports about it. A report passes through
// the member check, the position check and the type check before a tracker sees it, so the
// trackers can rely on those members being there.
HttpResponse ServiceApi::stream(Session &session, const HttpRequest &request, const QString &uid, const QString &op) {
  const auto *program = icy.program(uid);
  if (!program) return HttpResponse::error(404, 404, "no such stream");
  if (op == "mirrors" && request.method == "GET") {
    const QJsonObject answer{{"TYPE", 0}, {"bitrate", program->kbps}, {"fingerprintRecording", 0},
                             {"fingerprintSecret", ""},
                             {"mirrors", QJsonArray::fromStringList(program->mirrorUrls(icy.serverPort()))},
                             {"name", program->name}, {"offsetFromTagChange", 0}, {"postPad", 2000},
                             {"postSearchWindowSize", 3000}, {"prePad", 2000}, {"preSearchWindowSize", 3000},
                             {"silenceLength", 500}, {"streamType", program->format == "aac" ? 2 : 1},
                             {"streamUID", uid}, {"tags", 1}};
    return HttpResponse::json(200, JsonText::write(answer));
  }
  // Maps each accepted report to the members its body must have. A new report needs an entry here,
  // or it is answered with 404.
  static const QHash<QString, QStringList> reports{
      {"connectionsucceeded", {"mirrorUrl", "header", "target", "timestamp"}},
      {"connectionfailed", {"mirrorUrl", "httpStatus"}},
      {"connectionended", {"reason", "mirrorUrl"}},
      {"tagschanged", {"tagstring", "position"}},
      {"trackcutbegin", {"streamUID", "songID", "quality", "silenceQualityThresholdLevel", "position"}},
      {"trackcutend", {"streamUID", "songID", "quality", "silenceQualityThresholdLevel", "position"}}};
  if (!reports.contains(op) || request.method != "POST") return HttpResponse::error(404, 404, "no such call");
  QJsonObject body;
  if (auto bad = DirectoryApi::requireMembers(request.body, reports.value(op), &body)) return *bad;
  // Tested by presence and not by report name, so a position is checked wherever one is sent. If
  // it is not an object it reads as empty and fails on the first member. The byte count must be
  // text as well: "1024" passes, 1024 does not.
  if (body.contains("position")) {
    const auto position = body["position"].toObject();
    for (const auto *m : {"characteristicSequence", "sequenceOffset", "bytecount", "timestamp"}) {
      if (!position.value(m).isString()) return HttpResponse::error(400, 1, QString("position.%1 must be a string").arg(m));
    }
    if (!ZULU_TIME.match(position["timestamp"].toString()).hasMatch()) {
      return HttpResponse::error(400, 1, "position.timestamp is not in the report format");
    }
  }
  if (op.startsWith("trackcut") && !body["silenceQualityThresholdLevel"].isDouble()) {
    return HttpResponse::error(400, 1, "silenceQualityThresholdLevel must be a number");
  }
  // Two of the reports, connectionfailed and connectionended, have no tracker and end after the
  // checks above.
  QString problem;
  if (op == "connectionsucceeded") problem = tracks.connectionSucceeded(session, uid, body);
  if (op == "tagschanged") problem = tracks.tagsChanged(session, uid, body);
  if (op == "trackcutbegin" || op == "trackcutend") problem = tracks.trackCut(session, uid, body, op == "trackcutbegin");
  // A report that does not fit is noted in problems but still answered as a success, so the client
  // does not notice and a test can read the list afterwards.
  if (!problem.isEmpty()) problems.append(op + " " + uid + ": " + problem);
  return DirectoryApi::ok();
}

// Handles the client information, the captcha, registration and the sign-in kit. To register, a
// client must first fetch a captcha in the same session, because the challenge is kept there.
HttpResponse ServiceApi::account(Session &session, const HttpRequest &request, const QByteArray &rest) {
  if (rest == "/dialog/clientinfo" && request.method == "POST") {
    if (auto bad = DirectoryApi::requireMembers(request.body, {"wavoret_kind", "wavoret_version", "machine_uuid",
                                                               "user_uuid", "System", "language"})) {
      return *bad;
    }
    return HttpResponse::json(200, JsonText::substitute(fixtures.answer("dialog.json"), {{"server", server}}));
  }
  if (rest == "/user/captcha" && request.method == "GET") {
    // A new request replaces the stored challenge, so only the latest one is accepted by
    // registration.
    session.captchaChallenge = "challenge-" + session.id.left(8) + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
    return HttpResponse::json(200, JsonText::write({{"type", "captcha"}, {"errorno", 0}, {"description", ""},
                                                    {"erroraction", ""}, {"captcha_challenge", session.captchaChallenge},
                                                    {"captcha_url", "https://" + QString::fromUtf8(server) + "/img/captcha.png"}}));
  }
  if (rest == "/user/register" && request.method == "POST") {
    QJsonObject b;
    if (auto bad = DirectoryApi::requireMembers(request.body, {"username", "email", "password", "captcha_challenge",
                                                               "captcha_solution"}, &b)) {
      return *bad;
    }
    // The chain below overwrites the 15 of a taken name, so that code is left only if nothing else
    // is wrong: a taken name with a password of three characters gives 17. Within the chain the
    // first fault found wins. An empty challenge stops at 13 and so is never compared with the
    // session's own.
    int errorno = 0;
    const auto user = b["username"].toString();
    for (const auto &value : fixtures.accounts.value("accounts").toArray()) {
      if (value.toObject()["username"].toString() == user) errorno = 15;
    }
    if (user.isEmpty()) errorno = 10;
    else if (b["password"].toString().isEmpty()) errorno = 11;
    else if (b["email"].toString().isEmpty()) errorno = 12;
    else if (b["captcha_challenge"].toString().isEmpty()) errorno = 13;
    else if (b["captcha_solution"].toString().isEmpty()) errorno = 14;
    else if (b["password"].toString().size() < 6) errorno = 17;
    else if (!b["email"].toString().contains('@')) errorno = 18;
    else if (b["captcha_challenge"].toString() != session.captchaChallenge ||
             b["captcha_solution"].toString() != fixtures.accounts["captchaSolution"].toString()) errorno = 20;
    if (errorno == 0) {
      // toArray() returns a copy, so the longer list has to be stored back. After that
      // newSession() accepts the new account, and a second registration of the name gets 15.
      auto list = fixtures.accounts["accounts"].toArray();
      list.append(QJsonObject{{"username", user}, {"password", b["password"]}, {"email", b["email"]}});
      fixtures.accounts["accounts"] = list;
    }
    return HttpResponse::json(200, JsonText::write({{"type", "register"}, {"errorno", errorno},
                                                    {"description", errorno ? "registration refused" : ""},
                                                    {"erroraction", ""}}));
  }
  if (rest == "/facebook/update" && request.method == "POST") {
    // An incomplete body gets the error for its members; a complete one is still refused, with
    // code 6.
    if (auto bad = DirectoryApi::requireMembers(request.body, {"fb_access_token", "remap"})) return *bad;
    return HttpResponse::error(400, 6, "this sign-in kit cannot be used here");
  }
  return HttpResponse::error(404, 404, "no such call");
}

HttpResponse ServiceApi::dialogPage(const HttpRequest &request) const {
  if (request.method != "GET" || request.path != "/dialog/welcome.html") return HttpResponse::error(404, 404, "no such page");
  HttpResponse response = HttpResponse::json(200,
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Welcome</title><style>"
      "body{margin:0;font-family:sans-serif;background:#1f3a5f;color:#fff;display:flex;align-items:center;"
      "height:100vh;padding:0 24px;box-sizing:border-box}h1{font-size:22px;margin:0 16px 0 0}a{color:#ffd54f}"
      "</style></head><body><h1>Welcome to the stand-in</h1>"
      "<p>Every station plays here. <a id=\"more\" href=\"https://example.org/stand-in\">More</a></p></body></html>");
  // json() is used only to build the response, so the content type has to be replaced before it
  // goes out. episodeFile() does the same for audio.
  response.contentType = "text/html; charset=utf-8";
  return response;
}

// Serves an episode whole or, if the path and the record allow it, one byte range of it. In
// "/media/episodes/e1.mp3" the fourth field is "e1.mp3", and the uid is what stands before its
// first dot.
HttpResponse ServiceApi::episodeFile(const HttpRequest &request) {
  const auto name = QString::fromUtf8(request.path).section('/', 3);
  const auto uid = name.section('.', 0, 0);
  QFile file(media.episodeFile(uid));
  if (!name.endsWith(".mp3") || !file.open(QIODevice::ReadOnly)) return HttpResponse::error(404, 404, "no such file");
  const auto bytes = file.readAll();
  HttpResponse response = HttpResponse::json(200, bytes);
  response.contentType = "audio/mpeg";
  // The file is found under another folder name too, but only "/media/episodes/" offers ranges.
  // Elsewhere a Range header is ignored and the answer is the whole file.
  const bool ranges = request.path.startsWith("/media/episodes/") && media.episodeHonoursRange(uid);
  if (!ranges) return response;
  response.headers.append({QByteArray("Accept-Ranges"), QByteArray("bytes")});
  // Matches a single range with a start. A suffix such as "bytes=-500" or a list of ranges does
  // not match and gets the whole file with status 200.
  static const QRegularExpression range("^bytes=(\\d+)-(\\d*)$");
  const auto match = range.match(QString::fromLatin1(request.header("Range")));
  if (!match.hasMatch()) return response;
  const qint64 from = match.captured(1).toLongLong();
  // An open or too large end is set to the last byte: with 1000 bytes, both "bytes=900-" and
  // "bytes=900-5000" give 900 to 999.
  const qint64 to = match.captured(2).isEmpty() ? bytes.size() - 1 : qMin<qint64>(match.captured(2).toLongLong(), bytes.size() - 1);
  if (from >= bytes.size() || to < from) {
    HttpResponse refused = HttpResponse::json(416, {});
    refused.headers.append({QByteArray("Content-Range"), "bytes */" + QByteArray::number(bytes.size())});
    return refused;
  }
  response.status = 206;
  // Both ends are inclusive, hence the + 1: 900 to 999 is 100 bytes.
  response.body = bytes.mid(from, to - from + 1);
  response.headers.append({QByteArray("Content-Range"), QString("bytes %1-%2/%3").arg(from).arg(to).arg(bytes.size()).toLatin1()});
  return response;
}
