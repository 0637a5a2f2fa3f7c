#pragma once
// One station as the ICY server plays it: its songs joined into a loop, where each song begins in the loop, and the
// station's header values and mirror kinds.
#include "MediaLibrary.h"

#include <QJsonObject>
#include <QStringList>

class StationProgram {
 public:
  StationProgram(const QJsonObject &program, const MediaLibrary &media);

  QString streamUid, name, mount, format, statusLine, realign;
  int kbps = 0;
  int metaint = 0;
  QStringList mirrorKinds;
  QStringList songIds;
  QByteArray loop;
  QList<qint64> starts;  // loop offset of each song

  qint64 byteRate() const { return qint64(kbps) * 1000 / 8; }
  int songAt(qint64 loopOffset) const;  // index into songIds
  QString titleOf(int index) const;      // "Artist - Title"
  QByteArray contentType() const;
  QStringList mirrorUrls(quint16 icyPort) const;

 private:
  const MediaLibrary &media;
};
