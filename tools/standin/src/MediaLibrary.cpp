/*
 * Generates audio by running shell commands in parallel, then answers lookups on the results. The
 * constructor reads the song and episode records, need() collects the encodings, and prepare()
 * makes one command per song or episode, which startNext() feeds to processes until the queue is
 * empty. songFile() and episodeFile() name the files for the encoders as well as for the readers,
 * so a change there reaches both.
 */
#include "MediaLibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QThread>

namespace {
QString soxSynth(const QString &wav, double seconds, const QString &synth, int frequency) {
  // Noise takes no frequency: "pinknoise" stays as it is, while "sine" with 440 becomes "sine
  // 440".
  const auto tone = synth.endsWith("noise") ? synth : synth + " " + QString::number(frequency);
  // Half a second of silence on both sides, so that every song change has a silence around it.
  return QString("sox -n -r 44100 -c 2 %1 synth %2 %3 vol 0.5 pad 0.6 0.6").arg(wav).arg(seconds).arg(tone);
}

QString encoder(const QString &wav, const QString &out, const QString &format, int kbps) {
  if (format == "aac") {
    return QString("ffmpeg -nostdin -loglevel error -y -i %1 -c:a aac -b:a %2k -f adts %3").arg(wav).arg(kbps).arg(out);
  }
  // No Xing frame: the songs are joined into one stream.
  return QString("lame --quiet -t -b %1 %2 %3").arg(kbps).arg(wav, out);
}
}  // namespace

MediaLibrary::MediaLibrary(QString mediaFolder, const QJsonObject &media, QObject *parent)
    : QObject(parent), folder(std::move(mediaFolder)) {
  for (const auto &value : media.value("songs").toArray()) {
    const auto o = value.toObject();
    Song s{o["id"].toString(), o["artist"].toString(), o["title"].toString(), o["album"].toString(),
           o["seconds"].toDouble(), o["synth"].toString(), o["frequency"].toInt()};
    songs.insert(s.id, s);
  }
  for (const auto &value : media.value("episodes").toArray()) {
    episodes.insert(value.toObject().value("episodeUID").toString(), value);
  }
}

// Encodings must be registered with need() before this call, as the commands are built here. The
// steps of a command are joined with &&, so a failed step skips the rest for that song. With
// nothing to make, done runs before this returns.
void MediaLibrary::prepare(std::function<void(QString)> done) {
  whenDone = std::move(done);
  for (const auto &s : songs) {
    const auto wav = folder + "/" + s.id + ".wav";
    QString command = soxSynth(wav, s.seconds, s.synth, s.frequency);
    for (const auto &encoding : encodings) {
      // "mp3@128" splits into the format mp3 and the bit rate 128.
      const auto format = encoding.section('@', 0, 0);
      const int kbps = encoding.section('@', 1).toInt();
      command += " && " + encoder(wav, songFile(s.id, format, kbps), format, kbps);
    }
    pending.append(command);
  }
  for (auto e = episodes.begin(); e != episodes.end(); ++e) {
    const auto o = e.value().toObject();
    const auto wav = folder + "/" + e.key() + ".wav";
    pending.append(soxSynth(wav, o["seconds"].toDouble(), o["synth"].toString(), o["frequency"].toInt()) + " && " +
                   QString("lame --quiet -b 96 %1 %2").arg(wav, episodeFile(e.key())));
  }
  startNext();
}

// Called by prepare() and again after a process finishes, so that the freed place goes to the next
// command. A failure is collected in the text for done, and the other commands still run.
void MediaLibrary::startNext() {
  const int parallel = qMax(2, QThread::idealThreadCount());
  while (running < parallel && !pending.isEmpty()) {
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    const auto command = pending.takeFirst();
    ++running;
    connect(process, &QProcess::finished, this, [this, process, command](int code, QProcess::ExitStatus status) {
      --running;
      if (code != 0 || status != QProcess::NormalExit) {
        failure += "media: `" + command + "` failed: " + QString::fromLocal8Bit(process->readAll()) + "\n";
      }
      process->deleteLater();
      startNext();
    });
    process->start("/bin/sh", {"-c", command});
  }
  if (running == 0 && pending.isEmpty() && whenDone) {
    // The callback leaves the member before it runs, so a later pass through here cannot call it a
    // second time.
    auto done = std::move(whenDone);
    whenDone = nullptr;
    done(failure);
  }
}

// The pointer stays valid as long as the library does, because songs is filled only in the
// constructor.
const Song *MediaLibrary::song(const QString &id) const {
  const auto it = songs.find(id);
  return it == songs.end() ? nullptr : &it.value();
}

QString MediaLibrary::songFile(const QString &id, const QString &format, int kbps) const {
  return QString("%1/%2-%3k.%4").arg(folder, id).arg(kbps).arg(format == "aac" ? "aac" : "mp3");
}

QByteArray MediaLibrary::songBytes(const QString &id, const QString &format, int kbps) const {
  const auto path = songFile(id, format, kbps);
  auto it = cache.find(path);
  if (it == cache.end()) {
    QFile file(path);
    // A file that cannot be opened is cached as empty bytes too, so ask only after prepare() has
    // finished.
    it = cache.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return it.value();
}

QString MediaLibrary::episodeFile(const QString &episodeUid) const { return folder + "/" + episodeUid + ".mp3"; }

bool MediaLibrary::episodeHonoursRange(const QString &episodeUid) const {
  // Ranges are honoured unless the record says otherwise, and so also for an unknown episode.
  return episodes.value(episodeUid).toObject().value("rangeSupport").toBool(true);
}
