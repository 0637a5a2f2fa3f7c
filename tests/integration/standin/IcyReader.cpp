/*
 * Pulls a live stream through a blocking socket and splits it into audio and titles. Incoming
 * bytes gather in one buffer; open cuts the response header off it and learns metaint, without
 * which no pack can be cut. The two read methods then take pack after pack until their goal or
 * time limit is reached, so open has to succeed first.
 */
#include "IcyReader.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUrl>

bool IcyReader::fill(qint64 need, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (pending.size() < need) {
    if (clock.elapsed() > limitMs) return false;
    // A quiet 200 ms is no failure while the connection stands; a closed one ends the wait early.
    if (!socket.waitForReadyRead(200) && socket.state() != QAbstractSocket::ConnectedState) return false;
    pending += socket.readAll();
  }
  return true;
}

bool IcyReader::open(const QByteArray &address, int limitMs) {
  const auto url = QUrl::fromEncoded(address);
  socket.connectToHost(url.host(), quint16(url.port(80)));
  if (!socket.waitForConnected(limitMs)) return false;
  socket.write("GET " + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.0\r\nHost: " + url.host().toLatin1() + ":" +
               QByteArray::number(url.port(80)) +
               "\r\nUser-Agent: WinampMPEG/5.50\r\nIcy-MetaData: 1\r\nAccept: */*\r\nConnection: close\r\n\r\n");
  QElapsedTimer clock;
  clock.start();
  while (!pending.contains("\r\n\r\n")) {
    if (clock.elapsed() > limitMs || !fill(pending.size() + 1, limitMs)) return false;
  }
  const auto end = pending.indexOf("\r\n\r\n") + 4;
  header = pending.left(end);
  pending.remove(0, end);
  static const QRegularExpression meta("icy-metaint:\\s*(\\d+)");
  metaint = meta.match(QString::fromLatin1(header)).captured(1).toInt();
  return header.contains("200 ") && metaint > 0;
}

bool IcyReader::step(int limitMs) {
  if (!fill(metaint + 1, limitMs)) return false;
  // The length byte counts units of 16: 3 means 48 bytes, 0 means no title. Unsigned, or values
  // above 127 would turn negative.
  const int length = static_cast<unsigned char>(pending[metaint]) * 16;
  if (!fill(metaint + 1 + length, limitMs)) return false;
  audio += pending.left(metaint);
  // The pack is already appended, so with a metaint of 8192 the first block's offset is 8192.
  if (length > 0) titles.append({audio.size(), pending.mid(metaint + 1, length).replace('\0', "")});
  pending.remove(0, metaint + 1 + length);
  return true;
}

bool IcyReader::readAudio(qint64 bytes, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (audio.size() < bytes) {
    if (clock.elapsed() > limitMs || !step(limitMs)) return false;
  }
  return true;
}

int IcyReader::readUntilTitleAfter(qint64 after, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < limitMs) {
    if (!titles.isEmpty() && titles.last().offset > after) return int(titles.size()) - 1;
    if (!step(limitMs)) return -1;
  }
  return -1;
}
