/*
 * Follows each ICY connection through the client's reports and answers with events at the true
 * song boundaries. connectionSucceeded must come first, as it ties the connection to the session
 * that tagsChanged and trackCut look it up by. Offsets exist in two scales: bytes served on the
 * connection, and the client's own count; origin is the served offset at which the client's count
 * is zero, and -1 while unknown. Events are built with type names, and sendEvents turns these into
 * numbers and passes the message to the XMPP sender.
 */
#include "TrackAnnouncer.h"

#include "JsonText.h"

#include <QRegularExpression>

namespace {
constexpr qint64 SEQUENCE = 64;
const QString BEGIN = "jData.events.TrackBeginShoutcast";
const QString END = "jData.events.TrackEndShoutcast";
const QString REALIGN = "jData.events.TrackShoutcastRealignment";
const QString REPLACE = "jData.events.List.ReplaceItems";
// The lists a listening client shows a station in: the radio list and the station's page, the footer, the dashboard.
const QStringList NOW_PLAYING_RESOURCES{"radio", "footer", "dashboard"};

// Names one playing of a song on one connection: the third occurrence on connection 7 counting
// from 0 is "c7-2". The same song gets a new id each time the loop comes round.
QString songId(const IcyConnection &c, int occurrence) { return QString("c%1-%2").arg(c.id).arg(occurrence); }

int occurrenceOf(const IcyConnection &c, const QString &id) {
  const auto prefix = QString("c%1-").arg(c.id);
  bool ok = false;
  // The dash belongs to the prefix, so "c7-" does not match an id of connection 71. Ids of another
  // connection and non-numeric endings give -1.
  const int n = id.startsWith(prefix) ? id.mid(prefix.size()).toInt(&ok) : -1;
  return ok ? n : -1;
}
}  // namespace

QString TrackAnnouncer::connectionSucceeded(const Session &session, const QString &streamUid, const QJsonObject &body) {
  const auto header = QByteArray::fromBase64(body.value("header").toString().toLatin1());
  static const QRegularExpression token("stand-in connection (\\d+)");
  const auto match = token.match(QString::fromLatin1(header));
  auto *c = match.hasMatch() ? icy.connection(match.captured(1).toInt()) : nullptr;
  if (!c) return "the reported header names no connection of this stand-in";
  if (c->program.streamUid != streamUid) return "the reported header belongs to stream " + c->program.streamUid;
  // The first report counts from the connection's first audio byte; a report again (a new session on the same
  // connection) restarts the client's count at a point that only its next title report tells.
  c->origin = c->sessionId.isEmpty() ? 0 : -1;
  c->sessionId = session.id;
  return {};
}

QString TrackAnnouncer::tagsChanged(Session &session, const QString &streamUid, const QJsonObject &body) {
  auto *c = icy.latestFor(session.id, streamUid);
  if (!c) return "no connection of this session to the stream was reported";
  const auto pos = body.value("position").toObject();
  bool ok = false;
  // The count is read from a JSON string; a JSON number would give empty text here and be refused.
  const qint64 count = pos.value("bytecount").toString().toLongLong(&ok);
  const auto sequence = QByteArray::fromBase64(pos.value("characteristicSequence").toString().toLatin1());
  if (!ok) return "bytecount is not a number";
  const auto &blocks = c->titleBlocks();
  if (c->origin < 0) {
    // The client's sequence is compared with the bytes after each title block, newest first,
    // because looped audio can match at older blocks too. If the match is at served byte 480000
    // and the client reports 16000, origin becomes 464000.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
      if (!sequence.isEmpty() && c->bytesAt(it->offset, sequence.size()) == sequence) {
        c->origin = it->offset - count;
        break;
      }
    }
    if (c->origin < 0) return "the characteristic sequence matches no title change served";
  }
  const qint64 offset = count + c->origin;
  const TitleBlock *block = nullptr;
  for (const auto &b : blocks) {
    // Only an exact hit counts: a client that is one byte off has miscounted, and this check is
    // meant to show it.
    if (b.offset == offset) block = &b;
  }
  QString problem;
  if (!block) {
    problem = QString("no title was served at byte %1").arg(count);
    c->problems.append(problem);
    return problem;
  }
  // A wrong sequence, or one that is not exactly 64 bytes long, is recorded, but the events still
  // go out because the position has already identified the song.
  if (c->bytesAt(offset, sequence.size()) != sequence || sequence.size() != SEQUENCE) {
    problem = QString("characteristic sequence at byte %1 differs from the bytes served there").arg(count);
    c->problems.append(problem);
  }
  const int n = block->occurrence;
  sendNowPlaying(session, *c, n);
  // Title blocks are metaint bytes apart, so only the first one after a song's begin passes. With
  // metaint 16000 and a begin at 500000, a block at 512000 passes (496000 is below the begin) and
  // one at 528000 does not. Occurrence 0 has no predecessor to end, and announced keeps a repeated
  // report from sending the pair twice.
  if (n >= 1 && c->songBegin(n) > offset - c->program.metaint && !c->announced.contains(n)) {
    c->announced.insert(n);
    sendEvents(session, QJsonArray{trackEvent(*c, END, n - 1), trackEvent(*c, BEGIN, n)});
  }
  return problem;
}

QString TrackAnnouncer::trackCut(Session &session, const QString &streamUid, const QJsonObject &body, bool begin) {
  auto *c = icy.latestFor(session.id, streamUid);
  if (!c) return "no connection of this session to the stream was reported";
  const auto id = body.value("songID").toString();
  const int n = occurrenceOf(*c, id);
  if (n < 0) return "unknown songID " + id;
  auto &flags = c->cutReports[id];
  // Bit 1 stands for the begin report and bit 2 for the end report, so 3 means both have come, in
  // either order. The flags stay set: if origin was unknown at that moment, a later cut report for
  // the same song still brings the realignment.
  flags |= begin ? 1 : 2;
  if (flags == 3 && !c->realigned.contains(n) && c->origin >= 0) {
    c->realigned.insert(n);
    sendRealignment(session, *c, n);
  }
  return {};
}

QJsonObject TrackAnnouncer::position(const IcyConnection &c, qint64 served, qint64 local) const {
  return QJsonObject{{"TYPE", 0},
                     {"bytecount", served - c.origin},
                     {"bytecountLocal", local},
                     {"characteristicSequence", QString::fromLatin1(c.bytesAt(served, SEQUENCE).toBase64())},
                     {"sequenceOffset", 0}};
}

QJsonObject TrackAnnouncer::trackTags(const IcyConnection &c, int occurrence) const {
  // The split is at the first " - ", so "A - B - C" gives artist "A" and title "B - C"; an artist
  // name must not contain the separator.
  const auto title = c.program.titleOf(c.songIndexOf(occurrence));
  return QJsonObject{{"TYPE", 44},          {"artist", title.section(" - ", 0, 0)},
                     {"title", title.section(" - ", 1)}, {"album", "Test Signals"},
                     {"albumArtist", QJsonValue()}, {"albumArtistUID", QJsonValue()},
                     {"albumUID", QJsonValue()},  {"artistUID", QJsonValue()},
                     {"coverURL", ""},            {"duration", QJsonValue()},
                     {"trackNr", 0},              {"trackUID", songId(c, occurrence)},
                     {"year", 2024}};
}

QJsonObject TrackAnnouncer::trackEvent(const IcyConnection &c, const QString &type, int occurrence) const {
  const auto title = c.program.titleOf(c.songIndexOf(occurrence));
  QJsonObject e{{"TYPE", type},
                {"functionality", "broadcast"},
                {"livingobject", ""},
                {"resource", "radio"},
                {"revision", 0},
                {"command", type == BEGIN ? "begin" : "end"},
                {"fingerprintCutting", 0},
                {"silenceDetection", 1},
                {"songID", songId(c, occurrence)},
                {"status", ""},
                {"streamUID", c.program.streamUid},
                {"tagstring", QString::fromLatin1(title.toLatin1().toBase64())},
                {"trackOccurrenceUID", songId(c, occurrence)},
                {"trackTags", trackTags(c, occurrence)}};
  if (type == BEGIN) {
    e["positionBegin"] = position(c, c.songBegin(occurrence), 0);
  } else {
    // A song ends where the next occurrence begins, so the END of n-1 and the BEGIN of n name the
    // same byte. For a song from 500000 to 980000, the local count at the end is 480000.
    const auto end = c.songBegin(occurrence + 1);
    e["positionEnd"] = position(c, end, end - c.songBegin(occurrence));
  }
  return e;
}

QByteArray TrackAnnouncer::uniqueSequence(const IcyConnection &c, qint64 offset, qint64 from, qint64 to) const {
  const auto window = c.bytesAt(from, to - from);
  // Doubles the length from 64 up to 16384 until the bytes occur exactly once in the window. If a
  // song opens with 300 equal bytes, 64, 128 and 256 all repeat and 512 is the first that can be
  // unique. When even the longest repeats, it is returned anyway, so uniqueness is not guaranteed.
  for (qint64 length = SEQUENCE; length <= 16384; length *= 2) {
    const auto candidate = c.bytesAt(offset, length);
    const auto first = window.indexOf(candidate);
    if (first >= 0 && window.indexOf(candidate, first + 1) < 0) return candidate;
  }
  return c.bytesAt(offset, 16384);
}

void TrackAnnouncer::sendRealignment(Session &session, IcyConnection &c, int n) {
  const auto begin = c.songBegin(n);
  const auto end = c.songBegin(n + 1);
  QJsonObject e{{"TYPE", REALIGN},        {"functionality", "broadcast"}, {"livingobject", ""},
                {"resource", "radio"},    {"revision", 0},                {"command", "realign"},
                {"cutQuality", "silence"}, {"fingerprintQuality", ""},     {"keep", 1},
                {"maybeIncomplete", false}, {"silenceQuality", "good"},    {"songID", songId(c, n)},
                {"streamUID", c.program.streamUid}, {"trackOccurrenceUID", songId(c, n)},
                {"trackTags", trackTags(c, n)}};
  if (c.program.realign == "sequence") {
    // The client searches from 5 s of stream before the announced begin: the sequence must be unique there.
    const auto from = qMax<qint64>(0, begin - 5 * c.program.byteRate() - SEQUENCE);
    const auto sequence = uniqueSequence(c, begin, from, end);
    // In this mode the byte counts are sent as 0, so the client has only the sequence to find the
    // begin by, and takes the end from the local count, the song's length.
    e["positionBegin"] = QJsonObject{{"TYPE", 0}, {"bytecount", 0}, {"bytecountLocal", 0},
                                     {"characteristicSequence", QString::fromLatin1(sequence.toBase64())},
                                     {"sequenceOffset", 0}};
    e["positionEnd"] = QJsonObject{{"TYPE", 0}, {"bytecount", 0}, {"bytecountLocal", end - begin},
                                   {"characteristicSequence", ""}, {"sequenceOffset", 0}};
  } else {
    e["positionBegin"] = position(c, begin, 0);
    e["positionEnd"] = position(c, end, end - begin);
  }
  sendEvents(session, QJsonArray{e});
}

void TrackAnnouncer::sendNowPlaying(Session &session, const IcyConnection &c, int n) {
  QJsonObject item = fixtures.stationItem(c.program.streamUid);
  // A station without a fixture entry has nothing to show, so no message goes out and no sequence
  // number is used.
  if (item.isEmpty()) return;
  // The item's own type numbers would name entries of the directory's table, which an event does not carry.
  item.remove("TYPE");
  // toObject returns a copy, so the changed stream has to be put back into the item.
  auto stream = item.value("stream").toObject();
  stream.remove("TYPE");
  item["stream"] = stream;
  const auto title = c.program.titleOf(c.songIndexOf(n));
  item["currentlyPlaying"] = QJsonObject{{"streamUID", c.program.streamUid}, {"artist", title.section(" - ", 0, 0)},
                                         {"title", title.section(" - ", 1)}, {"coverURL", ""}, {"age", 0},
                                         {"album", "Test Signals"}};
  QJsonArray events;
  for (const auto &resource : NOW_PLAYING_RESOURCES) {
    events.append(QJsonObject{{"TYPE", REPLACE}, {"functionality", "broadcast"}, {"livingobject", ""},
                              {"resource", resource}, {"revision", 0}, {"data", QJsonArray{item}}});
  }
  sendEvents(session, events);
}

void TrackAnnouncer::sendEvents(Session &session, const QJsonArray &namedEvents) {
  // Numbers in the order the kinds first appear; the table is written by hand to keep that order.
  QStringList kinds;
  QJsonArray events;
  for (const auto &value : namedEvents) {
    auto e = value.toObject();
    const auto kind = e.value("TYPE").toString();
    if (!kinds.contains(kind)) kinds.append(kind);
    // Numbering starts at 2: an END followed by a BEGIN become 2 and 3, and three events of one
    // kind share 2. Only the event's own TYPE is replaced; those nested in positions and tags stay
    // as they are.
    e["TYPE"] = int(kinds.indexOf(kind)) + 2;
    events.append(e);
  }
  QByteArray types = "{";
  for (qsizetype i = 0; i < kinds.size(); ++i) {
    types += (i ? "," : "") + QByteArray("\"") + QByteArray::number(i + 2) + "\":\"" + kinds[i].toUtf8() + "\"";
  }
  types += "}";
  const auto eventsText = JsonText::write(QJsonObject{{"e", events}});
  // The number goes up per message, not per event, and the first message carries 1. Cutting 5
  // characters from the front and 1 from the back turns {"e":[1]} into [1], which relies on the
  // writer putting no spaces in its output.
  const QByteArray body = "{\"TYPES\":" + types + ",\"sequenceNumber\":" + QByteArray::number(++session.sequenceNumber) +
                          ",\"events\":" + eventsText.mid(5, eventsText.size() - 6) + "}";
  xmpp.send(session.jid, body);
}
