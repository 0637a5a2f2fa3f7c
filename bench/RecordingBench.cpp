// Song cutting and silence measuring on the sizes a 128 kbit/s station gives: a 4-minute song
// (3.84 MB) copied out of a 30-minute ring file (28.8 MB) against a plain read/write loop over the
// same bytes with the same buffer, and the silence of a 4-second window measured end to end against
// decoding the same bytes with an ffmpeg process. The audio is made at start with sox and lame.

#include "engine/recording/RecordHelper.h"
#include "engine/silence/SilenceDetector.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <cstdlib>

namespace {

constexpr qint64 BYTE_RATE = 16000;              // 128 kbit/s
constexpr qint64 RING_LENGTH = 1800 * BYTE_RATE; // 28.8 MB
constexpr qint64 SONG_LENGTH = 240 * BYTE_RATE;  // 3.84 MB
constexpr qint64 SONG_BEGIN = 600 * BYTE_RATE;
// The recorder's copy buffer for the usual metadata interval of 16000.
constexpr qsizetype CUT_BUFFER = 8000;

struct Fixture {
    QTemporaryDir dir;
    QString ring;
    QString window;
    bool ready = false;
};

Fixture &Files()
{
    static Fixture fixture = [] {
        Fixture f;
        f.ring = f.dir.filePath(QStringLiteral("ring.mp3"));
        QFile ring(f.ring);
        if (!ring.open(QIODevice::WriteOnly)) {
            return f;
        }
        QByteArray block(1 << 20, '\0');
        for (qint64 written = 0; written < RING_LENGTH; written += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            ring.write(block.constData(), qMin<qint64>(block.size(), RING_LENGTH - written));
        }
        ring.close();
        // 4 s at 128 kbit/s: tone, a second of silence, tone.
        const QString wav = f.dir.filePath(QStringLiteral("window.wav"));
        f.window = f.dir.filePath(QStringLiteral("window.mp3"));
        const QString make = QStringLiteral("sox -n -r 44100 -c 2 '%1' synth 1.5 sine 440 vol 0.5 pad 0 1 : "
                                            "synth 1.5 sine 440 vol 0.5 && lame --quiet -b 128 '%1' '%2'")
                                 .arg(wav, f.window);
        f.ready = std::system(make.toLocal8Bit().constData()) == 0 && QFileInfo(f.ring).size() == RING_LENGTH;
        return f;
    }();
    return fixture;
}

void CutWithRecordHelper(benchmark::State &state)
{
    Fixture &f = Files();
    if (!f.ready) {
        state.SkipWithError("no fixture (sox, lame)");
        return;
    }
    const Wavoret::Common::ShoutCast::RecordHelper helper;
    QByteArray buffer(CUT_BUFFER, '\0');
    QFile ring(f.ring);
    ring.open(QIODevice::ReadOnly);
    const QString song = f.dir.filePath(QStringLiteral("song-helper.mp3"));
    for (auto _ : state) {
        QFile out(song);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const bool copied = helper.CopyStreams(ring, out, SONG_BEGIN, SONG_LENGTH, RING_LENGTH, buffer);
        out.close();
        if (!copied) {
            state.SkipWithError("CopyStreams failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * SONG_LENGTH);
}

void CutWithPlainCopy(benchmark::State &state)
{
    Fixture &f = Files();
    if (!f.ready) {
        state.SkipWithError("no fixture (sox, lame)");
        return;
    }
    QByteArray buffer(CUT_BUFFER, '\0');
    QFile ring(f.ring);
    ring.open(QIODevice::ReadOnly);
    const QString song = f.dir.filePath(QStringLiteral("song-plain.mp3"));
    for (auto _ : state) {
        QFile out(song);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ring.seek(SONG_BEGIN);
        for (qint64 left = SONG_LENGTH; left > 0;) {
            const qint64 read = ring.read(buffer.data(), qMin<qint64>(buffer.size(), left));
            if (read <= 0 || out.write(buffer.constData(), read) != read) {
                state.SkipWithError("plain copy failed");
                return;
            }
            left -= read;
        }
        out.close();
    }
    state.SetBytesProcessed(state.iterations() * SONG_LENGTH);
}

void SilenceWithDetector(benchmark::State &state)
{
    Fixture &f = Files();
    if (!f.ready) {
        state.SkipWithError("no fixture (sox, lame)");
        return;
    }
    Wavoret::Controller::Stream::SilenceDetection::SilenceDetector detector;
    const QString folder = f.dir.path();
    for (auto _ : state) {
        const auto point = QCoro::waitFor(
            detector.GetSilenceCharacteristic(f.window, QStringLiteral("WAV"), QStringLiteral("~d2F2-bench"), folder));
        if (!point) {
            state.SkipWithError("no silence point");
            return;
        }
        benchmark::DoNotOptimize(point);
    }
}

void SilenceWithFfmpegProcess(benchmark::State &state)
{
    Fixture &f = Files();
    if (!f.ready) {
        state.SkipWithError("no fixture (sox, lame)");
        return;
    }
    const QStringList arguments = {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-i"),       f.window,            QStringLiteral("-f"),
                                   QStringLiteral("null"),     QStringLiteral("-")};
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(CutWithRecordHelper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CutWithPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SilenceWithDetector)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SilenceWithFfmpegProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The silence measuring runs on the pool and reports back through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
