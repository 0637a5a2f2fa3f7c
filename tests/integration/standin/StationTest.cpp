// The stations and the track events: what the stand-in announces over XMPP, reported back as a client would,
// points at exactly the bytes of the encoded song in what the station served, and each title report brings the
// song now playing.
#include "IcyReader.h"
#include "StandinHarness.h"
#include "XmppProbe.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Posts a client's reports for one station in one session. It keeps only a reference to the
// harness, which must outlive it. The ASSERTs in its methods leave just that method: the failure
// is recorded, but the calling test goes on.
struct Report {
  const StandinHarness &h;
  QByteArray prefix;  // "/3.0/<session>/broadcaststream/<uid>/"
  void post(const QByteArray &op, const QByteArray &body) const {
    const auto reply = h.service("POST", prefix + op + "?_dc=1", body);
    ASSERT_EQ(reply.status, 200) << op.constData() << ": " << reply.body.constData();
  }
  // Describes a place in the stream twice, by its byte count and by the 64 audio bytes found
  // there. Those bytes must have been read already, or the sequence comes out shorter.
  QByteArray position(const IcyReader &r, qint64 at) const {
    return "{\"characteristicSequence\":\"" + r.audio.mid(at, 64).toBase64() +
           "\",\"sequenceOffset\":\"0\",\"bytecount\":\"" + QByteArray::number(at) + "\",\"timestamp\":\"" +
           StandinHarness::zuluNow() + "\"}";
  }
  // As the client does, after reading the pack behind the block: its first bytes go with the report.
  void title(IcyReader &r, int index) const {
    // Reads on until the 64 bytes that position() takes at the title's offset are there.
    ASSERT_TRUE(r.readAudio(r.titles[index].offset + 64, 5000));
    post("tagschanged", "{\"tagstring\":\"" + r.titles[index].text.toBase64() + "\",\"position\":" +
                            position(r, r.titles[index].offset) + "}");
  }
  void cut(const IcyReader &r, const QByteArray &op, const QString &song, qint64 at) const {
    post(op, "{\"streamUID\":\"x\",\"songID\":\"" + song.toUtf8() +
                 "\",\"quality\":\"silence\",\"silenceQualityThresholdLevel\":1119,\"position\":" + position(r, at) + "}");
  }
};

// Events carry a numeric TYPE that the message's own TYPES table maps to a name: with TYPES {"7":
// kind}, the first event of TYPE 7 is returned. No match, or a body that is not JSON, gives an
// empty object.
QJsonObject eventOf(const QByteArray &body, const QString &kind) {
  const auto message = QJsonDocument::fromJson(body).object();
  const auto types = message["TYPES"].toObject();
  for (const auto &e : message["events"].toArray()) {
    if (types.value(QString::number(e.toObject()["TYPE"].toInt())).toString() == kind) return e.toObject();
  }
  return {};
}

QByteArray songFile(const StandinHarness &h, const QString &uid, const QString &title) {
  for (const auto &s : h.controlCall("GET", "/stations").array()) {
    if (s.toObject()["streamUID"].toString() != uid) continue;
    for (const auto &song : s.toObject()["songs"].toArray()) {
      if (song.toObject()["title"].toString() != title) continue;
      QFile file(song.toObject()["file"].toString());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
  }
  return {};
}

struct StationCase {
  const char *uid;
  const char *what;
};

// Plays each station through three titles: the one at connect, a change that begins a song, and
// the next change that ends it. The announced begin and end must cut exactly the song's file out
// of the received audio, and the realignment after the cut reports must lead to the same bytes.
TEST(StandinStation, AnnouncedPositionsHoldTheServedSong) {
  StandinHarness h;
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"fast"})").status, 200);
  const StationCase cases[] = {
      {"st-01", "MP3, ICY status line, realigned by byte count"},
      {"st-02", "MP3, HTTP status line, realigned by characteristic sequence"},
      {"st-04", "AAC, HTTP status line, realigned by byte count"},
      {"st-08", "AAC, realigned by characteristic sequence"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const auto session = h.openAnonymousSession("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    const auto id = session["session_id"].toString().toUtf8();
    // A new probe for each station keeps the messages of one case out of the next; it logs in
    // before the first report so that the events find it connected.
    XmppProbe events;
    ASSERT_TRUE(events.login(session["jid"].toString().toUtf8(), id));
    const Report report{h, "/3.0/" + id + "/broadcaststream/" + QByteArray(c.uid) + "/"};

    IcyReader station;
    ASSERT_TRUE(station.open("http://" + StandinHarness::env("WAVORET_STANDIN_ICY") + "/live/" + c.uid));
    report.post("connectionsucceeded", "{\"mirrorUrl\":\"m\",\"header\":\"" + station.header.toBase64() +
                                           "\",\"target\":\"\",\"timestamp\":\"1700000000\"}");
    // The title at connect announces no change; the next block does, and the one after ends that song.
    ASSERT_EQ(station.readUntilTitleAfter(0, 10000), 0);
    report.title(station, 0);
    const int change = station.readUntilTitleAfter(station.titles[0].offset, 20000);
    // Index 0 is the title at connect, so a real change must have a later one.
    ASSERT_GT(change, 0);
    report.title(station, change);
    const auto first = events.waitForBody("TrackBeginShoutcast", 5000);
    const auto begin = eventOf(first, "jData.events.TrackBeginShoutcast");
    ASSERT_FALSE(begin.isEmpty()) << first.constData();
    const auto song = begin["songID"].toString();
    const qint64 b = begin["positionBegin"].toObject()["bytecount"].toInteger();
    // The song begins in the pack that ends at the title block: with a metaint of 16000 and the
    // title at 48000, the begin lies between 32001 and 48000.
    EXPECT_LE(b, station.titles[change].offset);
    EXPECT_GT(b, station.titles[change].offset - station.metaint);

    const int next = station.readUntilTitleAfter(station.titles[change].offset, 20000);
    ASSERT_GT(next, change);
    report.title(station, next);
    const auto second = events.waitForBody("TrackEndShoutcast", 5000);
    const auto end = eventOf(second, "jData.events.TrackEndShoutcast");
    ASSERT_EQ(end["songID"].toString(), song) << second.constData();
    const qint64 e = end["positionEnd"].toObject()["bytecount"].toInteger();
    // The local count runs from the song's begin: a begin at 40000 and an end at 240000 give
    // 200000.
    EXPECT_EQ(end["positionEnd"].toObject()["bytecountLocal"].toInteger(), e - b);

    const auto tags = begin["trackTags"].toObject();
    // Each title report is answered with the song now playing, for the lists that show the station.
    ASSERT_FALSE(events.waitForBody("ReplaceItems", 5000).isEmpty()) << "the song at connect";
    // The wait above took the answer to the title at connect. Bodies are kept in order of arrival,
    // so this one belongs to the change, whose tags are compared below.
    const auto replaced = QJsonDocument::fromJson(events.waitForBody("ReplaceItems", 5000)).object();
    QStringList resources;
    for (const auto &value : replaced["events"].toArray()) {
      const auto replace = value.toObject();
      resources << replace["resource"].toString();
      const auto item = replace["data"].toArray().first().toObject();
      EXPECT_EQ(item["stream"].toObject()["streamUID"].toString(), c.uid);
      EXPECT_EQ(item["currentlyPlaying"].toObject()["title"].toString(), tags["title"].toString());
      EXPECT_EQ(item["currentlyPlaying"].toObject()["artist"].toString(), tags["artist"].toString());
    }
    // Also fails when the message held no events, in which case the loop above compared nothing.
    EXPECT_TRUE(resources.contains("radio") && resources.contains("footer")) << resources.join(' ').toStdString();
    // The station list names a song as "artist - title", so the two tags are joined that way.
    const auto encoded = songFile(h, c.uid, tags["artist"].toString() + " - " + tags["title"].toString());
    ASSERT_FALSE(encoded.isEmpty());
    ASSERT_GE(station.audio.size(), e);
    EXPECT_EQ(e - b, encoded.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole song.
    EXPECT_TRUE(station.audio.mid(b, e - b) == encoded) << "served bytes differ from the song file";

    report.cut(station, "trackcutbegin", song, b);
    report.cut(station, "trackcutend", song, e);
    const auto third = events.waitForBody("TrackShoutcastRealignment", 5000);
    const auto realign = eventOf(third, "jData.events.TrackShoutcastRealignment");
    ASSERT_EQ(realign["songID"].toString(), song) << third.constData();
    const auto rb = realign["positionBegin"].toObject();
    const auto re = realign["positionEnd"].toObject();
    // A byte count other than 0 means realignment by position; 0 or a missing value means the
    // client has to search for the sequence.
    if (rb["bytecount"].toInteger() != 0) {
      EXPECT_EQ(rb["bytecount"].toInteger(), b);
      EXPECT_EQ(re["bytecount"].toInteger(), e);
    } else {
      // The client searches from five seconds of stream before the begin it knows: the first match must be it.
      const auto sequence = QByteArray::fromBase64(rb["characteristicSequence"].toString().toLatin1());
      // The subtraction takes off 120000 bytes. The lower bound of 0 matters because indexOf()
      // counts a negative start from the end of the array.
      const qint64 from = qMax<qint64>(0, b - 5 * 64000 / 8 * 3);
      EXPECT_EQ(station.audio.indexOf(sequence, from), b);
      EXPECT_EQ(re["bytecountLocal"].toInteger(), e - b);
    }
    EXPECT_TRUE(h.controlCall("GET", "/problems").array().isEmpty()) << h.controlCall("GET", "/problems").body.constData();
  }
}

// Each faulty path is tried twice: the reader must refuse it, and a plain socket then checks the
// first bytes exactly as sent, which the reader's refusal alone would not show.
TEST(StandinStation, MisbehavingMirrors) {
  const auto icy = StandinHarness::env("WAVORET_STANDIN_ICY");
  struct MirrorCase {
    QByteArray path;
    QByteArray expect;  // in the first bytes of the answer
  };
  const MirrorCase cases[] = {
      {"/redirect302/live/st-03", "HTTP/1.0 302 Found\r\nLocation: http://" + icy + "/live/st-03\r\n"},
      {"/redirect301/live/st-04", "HTTP/1.0 301 Moved Permanently\r\nLocation: http://" + icy + "/live/st-04\r\n"},
      {"/forbidden/live/st-05", "HTTP/1.0 403 Forbidden\r\n"},
      {"/broken/live/st-05", "ICY 200 OK\nicy-metaint:16000\n"},
  };
  for (const auto &c : cases) {
    IcyReader reader;
    EXPECT_FALSE(reader.open("http://" + icy + c.path, 1500)) << c.path.constData();
  }
  for (const auto &c : cases) {
    QTcpSocket socket;
    // The port is what follows the last colon of the address.
    socket.connectToHost("127.0.0.1", icy.split(':').last().toUShort());
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("GET " + c.path + " HTTP/1.0\r\nIcy-MetaData: 1\r\n\r\n");
    QByteArray got;
    while (got.size() < c.expect.size() && socket.waitForReadyRead(2000)) got += socket.readAll();
    EXPECT_TRUE(got.startsWith(c.expect)) << c.path.constData() << ": " << got.left(80).constData();
  }
  IcyReader dropping;
  ASSERT_TRUE(dropping.open("http://" + icy + "/dropping/live/st-06"));
  // Asks for 4 MiB, which must not arrive; the next check wants more than 102400 bytes, so that
  // the failure comes in mid-stream and not at connect.
  EXPECT_FALSE(dropping.readAudio(4 * 1024 * 1024, 20000));
  EXPECT_GT(dropping.audio.size(), 100 * 1024);
}
TEST(StandinStation, PausedPacingHoldsWhatIsServed) {
  StandinHarness h;
  EXPECT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"slow"})").status, 400);
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"realtime"})").status, 200);
  IcyReader station;
  ASSERT_TRUE(station.open("http://" + StandinHarness::env("WAVORET_STANDIN_ICY") + "/live/st-01"));
  // The number in the answer's header ties this stream to its entry in the control list.
  const int id = QRegularExpression("stand-in connection (\\d+)").match(station.header).captured(1).toInt();
  // Gives -1 when the connection is not listed, which the check on the held count below turns into
  // a failure.
  const auto served = [&] {
    for (const auto &c : h.controlCall("GET", "/connections").array()) {
      if (c.toObject()["id"].toInt() == id) return c.toObject()["served"].toInteger();
    }
    return qint64(-1);
  };
  ASSERT_TRUE(station.readAudio(80 * 1024, 10000));  // beyond the burst at connect
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"paused"})").status, 200);
  // Leaves time for sending already under way to end before the count is taken.
  QThread::msleep(200);
  const qint64 held = served();
  ASSERT_GT(held, 80 * 1024);
  // One byte more than was served must not come. The attempt also takes in what was sent before
  // the pause, which the size check below relies on.
  EXPECT_FALSE(station.readAudio(held + 1, 600));
  EXPECT_EQ(served(), held);
  // With 100000 bytes held and a metaint of 16000, the remainder is 4000 and the reader has 96000.
  EXPECT_EQ(station.audio.size(), held - held % station.metaint);  // whole packs only
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"realtime"})").status, 200);
  EXPECT_TRUE(station.readAudio(held + 16000, 5000));
}
}  // namespace
