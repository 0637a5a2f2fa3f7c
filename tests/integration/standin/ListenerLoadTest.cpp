// The stations under load: listeners that never read cost the stand-in a few packs each, a listener that falls
// behind the live stream is dropped while one that keeps up plays on, and listeners that went are not kept.
#include "IcyReader.h"
#include "StandinHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
// Asks for a station, then reads nothing. Its receive buffer is small, so what the station sends waits on the
// stand-in's side.
class SilentListener {
 public:
  explicit SilentListener(const QByteArray &path) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(StandinHarness::env("WAVORET_STANDIN_ICY").split(':').last().toUShort());
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const QByteArray request = "GET " + path + " HTTP/1.0\r\nIcy-MetaData: 1\r\n\r\n";
    connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                ::send(fd, request.constData(), size_t(request.size()), 0) == request.size();
  }
  ~SilentListener() { ::close(fd); }
  SilentListener(const SilentListener &) = delete;
  SilentListener &operator=(const SilentListener &) = delete;

  // True once the stand-in has closed the connection: what was still queued for it may be read first.
  bool ended() const {
    char byte = 0;
    ssize_t got = 0;
    while ((got = ::recv(fd, &byte, 1, MSG_DONTWAIT)) > 0) {
    }
    return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }

  const int fd;
  bool connected = false;
};

qint64 residentKib() {
  QFile status("/proc/" + StandinHarness::env("WAVORET_STANDIN_PID") + "/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const auto match = QRegularExpression("VmRSS:\\s+(\\d+) kB").match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// The listeners the stand-in lists with an id above the given one.
QJsonArray listenersAfter(const StandinHarness &h, int lastId) {
  QJsonArray out;
  for (const auto &c : h.controlCall("GET", "/connections").array()) {
    if (c.toObject()["id"].toInt() > lastId) out.append(c);
  }
  return out;
}

int lastListenerId(const StandinHarness &h) {
  int last = 0;
  for (const auto &c : h.controlCall("GET", "/connections").array()) last = qMax(last, c.toObject()["id"].toInt());
  return last;
}

// What one listener that never reads may cost the stand-in, its burst and packs with the allocator's share: the
// sanitizers' allocator costs several times the plain one's.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 KIB_PER_LISTENER = 2048;
#else
constexpr qint64 KIB_PER_LISTENER = 512;
#endif

template <typename Condition>
bool waitFor(Condition condition, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > limitMs) return false;
    QThread::msleep(200);
  }
  return true;
}

TEST(StandinListenerLoad, ListenersThatNeverReadCostAFewPacksEach) {
  StandinHarness h;
  ASSERT_GT(residentKib(), 0) << "the stand-in's pid comes from its start script";
  // Fast pacing fills every queue at once; the stations with the longest packs may queue the most.
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"fast"})").status, 200);
  const int lastId = lastListenerId(h);
  const qint64 before = residentKib();
  constexpr int LISTENERS = 100;
  std::vector<std::unique_ptr<SilentListener>> listeners;
  for (int i = 0; i < LISTENERS; ++i) {
    listeners.push_back(std::make_unique<SilentListener>(i % 2 ? "/live/st-03" : "/live/st-09"));
    ASSERT_TRUE(listeners.back()->connected);
  }
  qint64 served = -1;
  const auto settled = [&] {
    const auto listed = listenersAfter(h, lastId);
    qint64 total = 0;
    for (const auto &c : listed) total += c.toObject()["served"].toInteger();
    const bool same = listed.size() == LISTENERS && total == served;
    served = total;
    return same;
  };
  ASSERT_TRUE(waitFor(settled, 20000)) << "the queues never filled";
  const qint64 growth = residentKib() - before;
  EXPECT_LT(growth / LISTENERS, KIB_PER_LISTENER) << growth << " KiB for " << LISTENERS << " listeners";
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"realtime"})").status, 200);
}

TEST(StandinListenerLoad, AListenerThatFallsBehindIsDroppedAndOneThatKeepsUpIsNot) {
  StandinHarness h;
  ASSERT_EQ(h.controlCall("POST", "/pacing", R"({"mode":"realtime"})").status, 200);
  IcyReader keepsUp;
  ASSERT_TRUE(keepsUp.open("http://" + StandinHarness::env("WAVORET_STANDIN_ICY") + "/live/st-05"));
  const int readerId = lastListenerId(h);
  SilentListener behind("/live/st-05");
  ASSERT_TRUE(behind.connected);
  QJsonObject silent;
  const auto dropped = [&] {
    EXPECT_TRUE(keepsUp.readAudio(keepsUp.audio.size() + 8192, 2000)) << "the listener that reads is served";
    for (const auto &c : listenersAfter(h, readerId)) silent = c.toObject();
    return !silent.isEmpty() && !silent["open"].toBool();
  };
  ASSERT_TRUE(waitFor(dropped, 60000)) << "a listener that never reads is served for ever";
  EXPECT_TRUE(silent["fellBehind"].toBool());
  EXPECT_TRUE(waitFor([&] { return behind.ended(); }, 2000)) << "the dropped listener's connection is closed";
  const auto listed = h.controlCall("GET", "/connections").array();
  const auto reader = std::find_if(listed.begin(), listed.end(),
                                   [&](const QJsonValue &c) { return c.toObject()["id"].toInt() == readerId; });
  ASSERT_NE(reader, listed.end());
  EXPECT_TRUE(reader->toObject()["open"].toBool());
  EXPECT_FALSE(reader->toObject()["fellBehind"].toBool());
}

TEST(StandinListenerLoad, ListenersThatWentAreNotKept) {
  StandinHarness h;
  const int lastId = lastListenerId(h);
  constexpr int LISTENERS = 40;
  {
    std::vector<std::unique_ptr<IcyReader>> readers;
    for (int i = 0; i < LISTENERS; ++i) {
      readers.push_back(std::make_unique<IcyReader>());
      ASSERT_TRUE(readers.back()->open("http://" + StandinHarness::env("WAVORET_STANDIN_ICY") + "/live/st-01"));
    }
    ASSERT_EQ(listenersAfter(h, lastId).size(), LISTENERS);
  }
  // A few of the latest stay listed for the reports that come after a listener went.
  const auto forgotten = [&] { return listenersAfter(h, lastId).size() <= 16; };
  EXPECT_TRUE(waitFor(forgotten, 10000)) << listenersAfter(h, lastId).size() << " of " << LISTENERS << " still listed";
  for (const auto &c : listenersAfter(h, lastId)) EXPECT_FALSE(c.toObject()["open"].toBool());
}
}  // namespace
