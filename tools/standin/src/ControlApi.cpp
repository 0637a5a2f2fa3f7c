#include "ControlApi.h"

#include "JsonText.h"

#include <QJsonDocument>

namespace {
// A QJsonDocument holds an array or an object, so any other kind of value would come out as an
// empty object.
HttpResponse reply(const QJsonValue &value) {
  const auto text = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                    : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  return HttpResponse::json(200, text);
}
HttpResponse bad(const QString &why) { return HttpResponse::json(400, JsonText::write({{"error", why}})); }
}  // namespace

HttpResponse ControlApi::handle(const HttpRequest &r) {
  const auto &m = r.method;
  const auto &p = r.path;
  if (p == "/health") return reply(QJsonObject{{"ok", true}, {"xmpp", xmpp.isOnline()}, {"eventsSent", xmpp.sentCount()}});
  if (p == "/requests" && m == "GET") {
    // A since that is not a number reads as 0.
    return reply(log.toJson(r.queryValue("since").toLongLong(), r.queryValue("path")));
  }
  if (p == "/requests" && m == "DELETE") {
    log.clear();
    return reply(QJsonObject{{"ok", true}});
  }
  if (p == "/faults" && m == "GET") return reply(faults.toJson());
  if (p == "/faults" && m == "DELETE") {
    faults.clear();
    return reply(QJsonObject{{"ok", true}});
  }
  if (p == "/faults" && m == "POST") {
    bool ok = false;
    const auto rule = JsonText::parseObject(r.body, &ok);
    if (!ok) return bad("the body must be a JSON object");
    // An empty string means the rule was accepted; otherwise it is the reason sent back with the
    // 400.
    const auto error = faults.add(rule);
    return error.isEmpty() ? reply(QJsonObject{{"ok", true}}) : bad(error);
  }
  if (p == "/pacing" && m == "POST") {
    // A missing mode, or one that is not a string, reads as empty and is refused below.
    const auto mode = JsonText::parseObject(r.body).value("mode").toString();
    if (mode != "fast" && mode != "realtime" && mode != "paused") return bad("mode must be fast, realtime or paused");
    icy.paused = mode == "paused";
    // Pausing leaves the pace alone: after fast and then paused, fastPacing is still true.
    if (!icy.paused) icy.fastPacing = mode == "fast";
    return reply(QJsonObject{{"ok", true}});
  }
  if (p == "/events" && m == "POST") {
    const auto body = JsonText::parseObject(r.body);
    auto *session = sessions.find(body.value("session").toString());
    if (!session) return bad("no such session");
    const auto events = body.value("events").toArray();
    if (events.isEmpty()) return bad("events must be a non-empty array");
    // The whole array is checked before anything is sent, so a bad third event holds back the
    // first two as well.
    for (const auto &e : events) {
      if (!e.toObject().value("TYPE").isString()) return bad("every event needs its kind name in TYPE");
    }
    tracks.sendEvents(*session, events);
    // The number is read after sending, so the caller gets the session's value as sendEvents left
    // it.
    return reply(QJsonObject{{"ok", true}, {"sequenceNumber", session->sequenceNumber}});
  }
  if (p == "/sessions") return reply(sessions.toJson());
  if (p == "/connections") return reply(icy.toJson());
  if (p == "/problems") return reply(QJsonArray::fromStringList(service.problems));
  if (p == "/stations") return reply(stations());
  // A known path with a method it does not take, such as PUT on /faults, ends here too.
  return HttpResponse::json(404, JsonText::write({{"error", "unknown control call"}}));
}

// Describes each program with its songs. Id, title and loop offset are joined by position, so
// starts needs an entry for each song id.
QJsonArray ControlApi::stations() const {
  QJsonArray out;
  for (const auto &program : programs) {
    QJsonArray songs;
    for (qsizetype i = 0; i < program->songIds.size(); ++i) {
      const auto &id = program->songIds[i];
      songs.append(QJsonObject{{"song", id},
                               {"title", program->titleOf(int(i))},
                               {"file", media.songFile(id, program->format, program->kbps)},
                               {"loopOffset", program->starts[i]}});
    }
    out.append(QJsonObject{{"streamUID", program->streamUid}, {"name", program->name},
                           {"format", program->format}, {"bitrate", program->kbps}, {"metaint", program->metaint},
                           {"statusLine", program->statusLine}, {"realign", program->realign},
                           {"mirrors", QJsonArray::fromStringList(program->mirrorUrls(icy.serverPort()))},
                           {"loopBytes", program->loop.size()}, {"songs", songs}});
  }
  return out;
}
