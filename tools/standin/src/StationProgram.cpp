/*
 * Joins a station's songs into one block of audio and answers questions about it: which song an
 * offset falls in, its title, and the addresses and content type to offer. The constructor fills
 * songIds and starts in step, so an index from songAt fits both.
 */
#include "StationProgram.h"

#include <QJsonArray>
#include <algorithm>

StationProgram::StationProgram(const QJsonObject &p, const MediaLibrary &library)
    : streamUid(p["streamUID"].toString()), name(p["name"].toString()), mount(p["mount"].toString()),
      format(p["format"].toString()), statusLine(p["statusLine"].toString()), realign(p["realign"].toString()),
      kbps(p["bitrate"].toInt()), metaint(p["metaint"].toInt()), media(library) {
  for (const auto &kind : p["mirrors"].toArray()) mirrorKinds.append(kind.toString());
  for (const auto &id : p["songs"].toArray()) {
    songIds.append(id.toString());
    // Taken before the song is appended, so the first start is 0.
    starts.append(loop.size());
    loop += media.songBytes(id.toString(), format, kbps);
  }
}

int StationProgram::songAt(qint64 loopOffset) const {
  // Finds the first start beyond the offset and steps back one. With starts 0, 1000 and 2500,
  // offset 999 gives song 0 and offset 1000 gives song 1.
  const auto it = std::upper_bound(starts.begin(), starts.end(), loopOffset);
  return int(it - starts.begin()) - 1;
}

QString StationProgram::titleOf(int index) const {
  // An index out of range yields an empty id rather than a failure.
  const auto *song = media.song(songIds.value(index));
  return song ? song->artist + " - " + song->title : QString();
}

QByteArray StationProgram::contentType() const {
  if (format != "aac") return "audio/mpeg";
  return statusLine == "ICY" ? "audio/aacp" : "audio/aac";
}

QStringList StationProgram::mirrorUrls(quint16 icyPort) const {
  const auto base = QString("http://127.0.0.1:%1/").arg(icyPort);
  QStringList urls;
  for (const auto &kind : mirrorKinds) {
    if (kind == "main") {
      urls.append(base + mount);
    } else if (kind == "refused") {
      urls.append("http://127.0.0.1:1/" + mount);  // nothing listens on port 1
    } else {
      urls.append(base + kind + "/" + mount);
    }
  }
  return urls;
}
