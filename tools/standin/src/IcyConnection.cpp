#include "IcyConnection.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <sys/socket.h>

namespace {
constexpr qint64 BURST = 64 * 1024;  // sent at once on connect, as station servers do
constexpr int QUEUED_PACKS = 4;      // what may wait in the socket beyond the burst
constexpr int TICK_MS = 20;
}  // namespace

IcyConnection::IcyConnection(int connectionId, const StationProgram &station, QTcpSocket *client, qint64 startLoopOffset,
                             bool withMetadata, const bool *fastPacing, const bool *pausedPacing,
                             qint64 dropAfterBytes, QObject *parent)
    : QObject(parent), id(connectionId), program(station), socket(client), start(startLoopOffset),
      metadata(withMetadata), fast(fastPacing), paused(pausedPacing), dropAfter(dropAfterBytes),
      queueLimit(BURST + QUEUED_PACKS * qint64(station.metaint)) {
  // Left to itself the kernel lets megabytes wait on loopback, which would hide a listener that lags.
  client->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(BURST));
  connect(client, &QTcpSocket::disconnected, this, &IcyConnection::close);
  // Fast pacing tops the queue up as soon as the listener takes from it, so a small queue keeps the pace.
  connect(client, &QTcpSocket::bytesWritten, this, [this] {
    if (*fast) pump();
  });
  connect(&timer, &QTimer::timeout, this, &IcyConnection::pump);
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(TICK_MS);
  clock.start();
  budget = BURST;
  pump();
}

void IcyConnection::close() {
  if (!open) return;
  open = false;
  timer.stop();
  emit closed();
}

void IcyConnection::pump() {
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return close();
  const auto now = clock.elapsed();
  if (*paused) {
    lastTick = now;
    return;
  }
  const auto queued = socket->bytesToWrite();
  if (*fast) {
    budget = double(qMax<qint64>(0, queueLimit - queued));
  } else if (queued > queueLimit) {
    // A live stream does not wait for a listener: one this far behind is dropped, as station servers drop
    // a client whose queue overflows, and what waited for it is freed at once.
    fellBehind = true;
    // A reset rather than a close, or the kernel would keep the unsent bytes until the listener reads them.
    const linger discard{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &discard, sizeof discard);
    socket->abort();
    return close();
  } else {
    budget += double(program.byteRate()) * double(now - lastTick) / 1000.0;
  }
  lastTick = now;
  while (budget >= 1) {
    qint64 chunk = qint64(budget);
    if (metadata) chunk = qMin(chunk, program.metaint - servedBytes % program.metaint);
    if (dropAfter > 0) chunk = qMin(chunk, dropAfter - servedBytes);
    if (chunk <= 0) break;
    writeAudio(chunk);
    budget -= double(chunk);
    if (metadata && servedBytes % program.metaint == 0) writeTitleBlock();
    if (dropAfter > 0 && servedBytes >= dropAfter) {
      socket->disconnectFromHost();  // the mirror that breaks off mid-stream, after what it wrote
      return close();
    }
  }
}

QByteArray IcyConnection::bytesAt(qint64 offset, qint64 count) const {
  QByteArray out;
  const auto size = program.loop.size();
  if (size == 0 || offset < 0) return out;
  out.reserve(count);
  qint64 position = (start + offset) % size;
  while (out.size() < count) {
    const auto take = qMin<qint64>(count - out.size(), size - position);
    out.append(program.loop.constData() + position, take);
    position = 0;
  }
  return out;
}

void IcyConnection::writeAudio(qint64 count) {
  socket->write(bytesAt(servedBytes, count));
  servedBytes += count;
}

void IcyConnection::writeTitleBlock() {
  const int now = occurrenceAt(servedBytes);
  const int before = occurrenceAt(servedBytes - program.metaint);
  const bool first = servedBytes == program.metaint;
  if (!first && now == before) {
    socket->write(QByteArray(1, '\0'));
    return;
  }
  const auto title = program.titleOf(songIndexOf(now));
  QByteArray text = "StreamTitle='" + title.toLatin1() + "';StreamUrl='';";
  const auto blocks16 = qMin<qsizetype>(255, (text.size() + 15) / 16);
  text = text.left(blocks16 * 16);
  text.append(QByteArray(blocks16 * 16 - text.size(), '\0'));
  socket->write(QByteArray(1, char(blocks16)) + text);
  blocks.append({servedBytes, now, title});
}

int IcyConnection::occurrenceAt(qint64 offset) const {
  const auto size = program.loop.size();
  if (offset <= 0 || size == 0) return 0;
  int count = 0;
  for (const auto s : program.starts) {
    auto first = ((s - start) % size + size) % size;
    if (first == 0) first = size;
    if (offset >= first) count += int((offset - first) / size) + 1;
  }
  return count;
}

qint64 IcyConnection::songBegin(int occurrence) const {
  if (occurrence <= 0) return 0;
  const auto size = program.loop.size();
  QList<qint64> firsts;
  for (const auto s : program.starts) {
    auto first = ((s - start) % size + size) % size;
    firsts.append(first == 0 ? size : first);
  }
  std::sort(firsts.begin(), firsts.end());
  const int k = int(firsts.size());
  return firsts[(occurrence - 1) % k] + qint64((occurrence - 1) / k) * size;
}

int IcyConnection::songIndexOf(int occurrence) const {
  return program.songAt((start + songBegin(occurrence)) % qMax<qint64>(1, program.loop.size()));
}

QJsonObject IcyConnection::toJson() const {
  QJsonArray songs;
  const int last = occurrenceAt(servedBytes);
  for (int n = 0; n <= last; ++n) {
    const auto index = songIndexOf(n);
    songs.append(QJsonObject{{"songID", QString("c%1-%2").arg(id).arg(n)},
                             {"song", program.songIds.value(index)},
                             {"title", program.titleOf(index)},
                             {"begin", songBegin(n)},
                             {"end", n < last ? QJsonValue(songBegin(n + 1)) : QJsonValue()}});
  }
  QJsonArray titles;
  for (const auto &b : blocks) titles.append(QJsonObject{{"offset", b.offset}, {"title", b.title}});
  return QJsonObject{{"id", id},
                     {"streamUID", program.streamUid},
                     {"session", sessionId},
                     {"open", open},
                     {"fellBehind", fellBehind},
                     {"served", servedBytes},
                     {"origin", origin},
                     {"metaint", metadata ? program.metaint : 0},
                     {"songs", songs},
                     {"titles", titles},
                     {"problems", QJsonArray::fromStringList(problems)}};
}
