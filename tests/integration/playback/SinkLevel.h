#pragma once
// What really played into the test's PulseAudio null sink (tests/support/with-audio.sh names it).

#include "TaskRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>

namespace Wavoret::Testing {

constexpr double AUDIBLE_RMS = 0.01;
constexpr double SILENT_RMS = 0.001;

// What the null sink plays over the given length of audio, as the RMS amplitude sox measures (-1:
// failed). Counted in recorded bytes: an idle sink's monitor starts delivering only after a while.
inline double SinkRms(std::chrono::milliseconds during)
{
    constexpr qint64 BYTES_PER_SECOND = 44100 * 2 * 2;
    QTemporaryDir folder;
    const QString raw = folder.filePath(QStringLiteral("sink.raw"));
    QProcess parec;
    parec.setStandardOutputFile(raw);
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), qEnvironmentVariable("WAVORET_AUDIO_SINK") + ".monitor",
                                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                          QStringLiteral("--channels=2")});
    if (!parec.waitForStarted())
        return -1;
    const qint64 wanted = BYTES_PER_SECOND * during.count() / 1000;
    WaitUntil([&] { return QFileInfo(raw).size() >= wanted; }, during + std::chrono::seconds(5));
    parec.terminate();
    parec.waitForFinished();
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                      QStringLiteral("44100"), QStringLiteral("-e"), QStringLiteral("signed"),
                                      QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
                                      QStringLiteral("2"), raw, QStringLiteral("-n"), QStringLiteral("stat")});
    sox.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)"))
                           .match(QString::fromLatin1(sox.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

} // namespace Wavoret::Testing
