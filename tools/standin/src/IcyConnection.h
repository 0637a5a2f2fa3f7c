#pragma once
// One listener of a station: writes the looped audio with in-band titles every metaint bytes, at the stream's bit
// rate or as fast as the listener reads, and keeps what it needs to say where each song began in what it served.
// At the bit rate a listener that lets more than a few packs wait is dropped.
#include "StationProgram.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

struct TitleBlock {
  qint64 offset;  // audio bytes served before the block: the client's position of the next pack
  int occurrence; // songs begun on this connection up to the offset (0: the one playing at connect)
  QString title;
};

class IcyConnection : public QObject {
  Q_OBJECT
 public:
  IcyConnection(int id, const StationProgram &program, QTcpSocket *socket, qint64 startLoopOffset, bool metadata,
                const bool *fastPacing, const bool *paused, qint64 dropAfter, QObject *parent);

  const int id;
  const StationProgram &program;
  QString sessionId;      // set by the session's connection report
  qint64 origin = -1;     // served offset of the client's byte count 0; -1 until known
  QHash<QString, int> cutReports;  // songID -> 1 begin, 2 end, 3 both
  QSet<int> announced;             // occurrences whose begin was sent
  QSet<int> realigned;
  QStringList problems;            // what the client reported that does not fit what was served

  bool isOpen() const { return open; }
  qint64 served() const { return servedBytes; }
  QByteArray bytesAt(qint64 offset, qint64 count) const;  // what this connection served (or will serve) there
  qint64 songBegin(int occurrence) const;                  // served offset where the occurrence began (0 for 0)
  int occurrenceAt(qint64 offset) const;                   // songs begun in (0, offset]
  int songIndexOf(int occurrence) const;
  const QList<TitleBlock> &titleBlocks() const { return blocks; }
  QJsonObject toJson() const;

 signals:
  void closed();

 private:
  void close();
  void pump();
  void writeAudio(qint64 count);
  void writeTitleBlock();

  QPointer<QTcpSocket> socket;
  qint64 start;
  bool metadata;
  const bool *fast;
  const bool *paused;
  qint64 dropAfter;
  qint64 queueLimit;  // bytes that may wait unsent in the socket
  qint64 servedBytes = 0;
  double budget = 0;
  QElapsedTimer clock;
  qint64 lastTick = 0;
  QTimer timer;
  bool open = true;
  bool fellBehind = false;
  QList<TitleBlock> blocks;
};
