#pragma once
// Test audio made at run time with sox, lame and ffmpeg, so that no media file is kept in the
// repository, and small file helpers.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Wavoret::Testing {

// Runs a program to its end; false (with the program's output in the failure) when it cannot.
bool RunTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

// 44.1 kHz stereo WAV: a 440 Hz tone of toneSeconds, then silenceSeconds of silence, then a tone
// of afterSeconds.
QString MakeToneSilenceTone(const QString &folder, double toneSeconds, double silenceSeconds, double afterSeconds);
// Constant rate MP3 (128 kbit/s unless given) without an information frame, and ADTS AAC at 128 kbit/s.
QString EncodeMp3(const QString &wav, const QString &mp3, int kbps = 128);
QString EncodeAdts(const QString &wav, const QString &aac);

QByteArray ReadAll(const QString &path);
bool WriteAll(const QString &path, const QByteArray &bytes);

} // namespace Wavoret::Testing
