#pragma once
// Reads a station the way a client does: the ICY request, the header up to the empty line, then packs of metaint
// audio bytes with the metadata block behind each, keeping every audio byte and where each title block stood.
#include <QByteArray>
#include <QList>
#include <QTcpSocket>

struct TitleSeen {
  qint64 offset;   // audio bytes before the block
  QByteArray text; // the block without its padding
};

class IcyReader {
 public:
  bool open(const QByteArray &url, int limitMs = 5000);  // false when no "200" header came
  bool readAudio(qint64 bytes, int limitMs);             // until that many audio bytes are held
  // Keeps reading until a title block at an offset > after arrives; its index in titles, or -1.
  int readUntilTitleAfter(qint64 after, int limitMs);

  QByteArray header;
  QByteArray audio;
  QList<TitleSeen> titles;
  int metaint = 0;

 private:
  bool fill(qint64 need, int limitMs);
  bool step(int limitMs);  // one pack and its block
  QTcpSocket socket;
  QByteArray pending;
};
