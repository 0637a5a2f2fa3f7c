#pragma once
// The generated audio: every song of media.json encoded in the formats and bit rates the stations need, and the
// episode files, made by sox, lame and ffmpeg into the run folder at start.
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <functional>

struct Song {
  QString id;
  QString artist;
  QString title;
  QString album;
  double seconds = 0;
  QString synth;
  int frequency = 0;
};

class MediaLibrary : public QObject {
  Q_OBJECT
 public:
  MediaLibrary(QString folder, const QJsonObject &media, QObject *parent = nullptr);

  void need(const QString &format, int kbps) { encodings.insert(format + "@" + QString::number(kbps)); }
  void prepare(std::function<void(QString error)> done);  // empty error on success

  const Song *song(const QString &id) const;
  QString songFile(const QString &id, const QString &format, int kbps) const;
  QByteArray songBytes(const QString &id, const QString &format, int kbps) const;
  QString episodeFile(const QString &episodeUid) const;
  bool episodeHonoursRange(const QString &episodeUid) const;

 private:
  void startNext();

  QString folder;
  QHash<QString, Song> songs;
  QJsonObject episodes;  // uid -> record
  QSet<QString> encodings;
  QStringList pending;   // shell commands
  int running = 0;
  QString failure;
  std::function<void(QString)> whenDone;
  mutable QHash<QString, QByteArray> cache;
};
