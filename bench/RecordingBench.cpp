// Song cutting and silence measuring on the sizes a 128 kbit/s station gives.
// Cutting: a 4-minute song (3.84 MB) copied out of a 30-minute ring file (28.8 MB) by the recorder's
// copy, beside references that differ from it in one respect each: the same loop written out, one
// large buffer, the kernel's copy_file_range, and the recorder's copy over an output file that keeps
// its blocks. Silence: a 4-second window measured along the whole path (reading the slice, the pool,
// decoding, the probes) against libavcodec's decode and resample of the same window in this process;
// an ffmpeg process over it is listed too, its figure mostly the process start. The audio is made with
// sox and lame.

#include "FairRun.h"

#include "engine/recording/RecordHelper.h"
#include "engine/silence/SilenceDetector.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// 128 kbit/s is 128,000 / 8 = 16,000 bytes a second, so a time in seconds times this gives a
// length or an offset in the ring.
constexpr qint64 BYTE_RATE = 16000;              // 128 kbit/s
constexpr qint64 RING_LENGTH = 1800 * BYTE_RATE; // 28.8 MB
constexpr qint64 SONG_LENGTH = 240 * BYTE_RATE;  // 3.84 MB
// Ten minutes in: the song covers bytes 9,600,000 to 13,440,000 of 28,800,000, so a cut never has
// to wrap round the ring's end.
constexpr qint64 SONG_BEGIN = 600 * BYTE_RATE;
// The recorder's copy buffer for the usual metadata interval of 16000.
constexpr qsizetype CUT_BUFFER = 8000;

// The paths point into dir, which deletes its files when it is destroyed, so they hold only as
// long as the fixture lives. ready stays false unless both audio files were made.
struct Fixture {
    QTemporaryDir dir;
    QString ring;
    QString window;
    bool ready = false;
};

// Built on the first call and kept until the program exits. The benchmarks reach it before their
// timed loops, so making the audio is in no measurement.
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
        // Writes blocks of 1 MiB, each filled with new random bytes, which a compressing file
        // system cannot shrink. 28,800,000 bytes take 27 whole blocks and a last one of 488,448
        // bytes, which qMin cuts to length; fillRange counts 32-bit words, hence size / 4.
        for (qint64 written = 0; written < RING_LENGTH; written += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            ring.write(block.constData(), qMin<qint64>(block.size(), RING_LENGTH - written));
        }
        // Closing writes out what QFile still buffers; the size check below would otherwise see a
        // shorter file.
        ring.close();
        // 4 s at 128 kbit/s: tone, a second of silence, tone.
        const QString wav = f.dir.filePath(QStringLiteral("window.wav"));
        f.window = f.dir.filePath(QStringLiteral("window.mp3"));
        // The colon begins a second chain of effects, whose tone follows the first one's padding:
        // 1.5 + 1 + 1.5 = 4 s. lame runs only if sox succeeded, so the exit status stands for
        // both.
        const QString make = QStringLiteral("sox -n -r 44100 -c 2 '%1' synth 1.5 sine 440 vol 0.5 pad 0 1 : "
                                            "synth 1.5 sine 440 vol 0.5 && lame --quiet -b 128 '%1' '%2'")
                                 .arg(wav, f.window);
        // The size check also catches a ring left short by a full disk, as the results of the
        // writes are not looked at.
        f.ready = std::system(make.toLocal8Bit().constData()) == 0 && QFileInfo(f.ring).size() == RING_LENGTH;
        return f;
    }();
    return fixture;
}

// On false the benchmark is already marked as failed with its reason, and the caller only has to
// return.
bool Ready(benchmark::State &state)
{
    if (!Files().ready) {
        state.SkipWithError("no fixture (sox, lame)");
        return false;
    }
    return true;
}

// Runs one cut per iteration into the named song file; cut returns false on a failure.
template <class Cut>
void CutSongs(benchmark::State &state, const char *name, QIODevice::OpenMode mode, Cut cut)
{
    if (!Ready(state)) {
        return;
    }
    // One ring file serves all iterations, so its position is wherever the last cut left it; a cut
    // must choose its own start.
    QFile ring(Files().ring);
    // as the ring recorder keeps it open
    ring.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    QFile out(Files().dir.filePath(QString::fromLatin1(name)));
    for (auto _ : state) {
        // Opening and closing are timed as well: with a truncating mode each iteration also pays
        // for freeing the blocks of the song before.
        out.open(mode);
        const bool copied = cut(ring, out);
        // Closed before the result is looked at, so that buffered bytes are written within the
        // timing and the next iteration can open the file again.
        out.close();
        if (!copied) {
            state.SkipWithError("the cut failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * SONG_LENGTH);
}

constexpr QIODevice::OpenMode TRUNCATE = QIODevice::WriteOnly | QIODevice::Truncate;

void CutWithRecordHelper(benchmark::State &state)
{
    const Wavoret::Common::ShoutCast::RecordHelper helper;
    // Allocated once outside the timed loop, so the cuts share it and its allocation is not
    // measured.
    QByteArray buffer(CUT_BUFFER, '\0');
    // as the song cutter opens the song
    CutSongs(state, "song-helper.mp3", QIODevice::ReadWrite | QIODevice::Truncate, [&](QFile &ring, QFile &out) {
        return helper.CopyStreams(ring, out, SONG_BEGIN, SONG_LENGTH, RING_LENGTH, buffer);
    });
}

void CutWithPlainCopy(benchmark::State &state)
{
    QByteArray buffer(CUT_BUFFER, '\0');
    CutSongs(state, "song-plain.mp3", TRUNCATE, [&](QFile &ring, QFile &out) {
        ring.seek(SONG_BEGIN);
        // 3,840,000 bytes in pieces of 8,000 make 480 rounds when every read is full. A read of 0
        // means that the ring ended before the song did and counts as a failure, which also keeps
        // the loop from running forever.
        for (qint64 left = SONG_LENGTH; left > 0;) {
            const qint64 read = ring.read(buffer.data(), qMin<qint64>(buffer.size(), left));
            if (read <= 0 || out.write(buffer.constData(), read) != read) {
                return false;
            }
            left -= read;
        }
        return true;
    });
}

void CutWithOneBuffer(benchmark::State &state)
{
    QByteArray buffer(SONG_LENGTH, '\0');
    CutSongs(state, "song-one-buffer.mp3", TRUNCATE, [&](QFile &ring, QFile &out) {
        return ring.seek(SONG_BEGIN) && ring.read(buffer.data(), SONG_LENGTH) == SONG_LENGTH
            && out.write(buffer) == SONG_LENGTH;
    });
}

void CutWithCopyFileRange(benchmark::State &state)
{
    CutSongs(state, "song-copy-file-range.mp3", TRUNCATE, [](QFile &ring, QFile &out) {
        // The call reads at this offset and advances it, leaving the ring's own position alone.
        // The output's null offset means its descriptor's position, which is 0 just after opening.
        // QFile's buffers are bypassed on both sides.
        loff_t from = SONG_BEGIN;
        for (qint64 left = SONG_LENGTH; left > 0;) {
            // The kernel may copy less than asked, so the loop goes on with the rest.
            const ssize_t copied = copy_file_range(ring.handle(), &from, out.handle(), nullptr, size_t(left), 0);
            if (copied <= 0) {
                return false;
            }
            left -= copied;
        }
        return true;
    });
}

// The recorder's copy, but the song file keeps its length and blocks from the cut before.
void CutOverwritingInPlace(benchmark::State &state)
{
    const Wavoret::Common::ShoutCast::RecordHelper helper;
    QByteArray buffer(CUT_BUFFER, '\0');
    QFile song(Files().dir.filePath(QStringLiteral("song-in-place.mp3")));
    song.open(TRUNCATE);
    // Gives the file its full length beforehand, so that already the first cut writes over
    // existing bytes instead of extending the file.
    song.write(QByteArray(SONG_LENGTH, '\1'));
    song.close();
    // write-only would truncate it
    CutSongs(state, "song-in-place.mp3", QIODevice::ReadWrite | QIODevice::ExistingOnly,
             [&](QFile &ring, QFile &out) {
                 return helper.CopyStreams(ring, out, SONG_BEGIN, SONG_LENGTH, RING_LENGTH, buffer);
             });
}

void SilenceWithDetector(benchmark::State &state)
{
    if (!Ready(state)) {
        return;
    }
    Wavoret::Controller::Stream::SilenceDetection::SilenceDetector detector;
    for (auto _ : state) {
        // waitFor runs an event loop until the coroutine has finished, so the handover to the pool
        // and back is part of the time.
        const auto point = QCoro::waitFor(detector.GetSilenceCharacteristic(
            Files().window, QStringLiteral("WAV"), QStringLiteral("~d2F2-bench"), Files().dir.path()));
        if (!point) {
            state.SkipWithError("no silence point");
            return;
        }
        benchmark::DoNotOptimize(point);
    }
}

// The window read and decoded to 16 kHz mono s16 by libavcodec and libswresample directly.
qsizetype DecodeWithLibavcodec(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    QByteArray input = file.readAll();
    const int size = static_cast<int>(input.size());
    // The decoder may read past the end of its data, so libavcodec asks for this zeroed padding.
    // size was taken before, which keeps the padding from being parsed as audio.
    input.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_MP3);
    AVCodecParserContext *parser = av_parser_init(AV_CODEC_ID_MP3);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    SwrContext *swr = nullptr;
    QByteArray pcm;
    // Takes every frame the decoder has ready; a non-zero return means that it wants more input or
    // has reached the end.
    const auto receive = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            // The source's layout, format and rate are known only from a decoded frame, so the
            // resampler is made at the first one and kept, as it carries samples over between
            // frames.
            if (!swr) {
                AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
                swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_S16, 16000, &frame->ch_layout,
                                    AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
                swr_init(swr);
            }
            // An upper bound on the samples that can come out. The array grows by that much, at 2
            // bytes a sample, and is trimmed to what was made: 1,152 samples at 44.1 kHz give
            // about 418, or 836 bytes. A negative result, an error, adds nothing.
            const int room = swr_get_out_samples(swr, frame->nb_samples);
            const qsizetype at = pcm.size();
            pcm.resize(at + 2 * qsizetype(room));
            // Taken after the resize, which may move the data.
            auto *out = reinterpret_cast<std::uint8_t *>(pcm.data() + at);
            const int made = swr_convert(swr, &out, room, const_cast<const std::uint8_t **>(frame->extended_data),
                                         frame->nb_samples);
            pcm.resize(at + 2 * qsizetype(std::max(made, 0)));
        }
    };
    if (avcodec_open2(context, codec, nullptr) == 0) {
        const auto *data = reinterpret_cast<const std::uint8_t *>(input.constData());
        for (int left = size; left > 0;) {
            // The parser consumes some bytes and sets the packet only once it has a whole frame;
            // until then the size is 0 and nothing is sent.
            const int used = av_parser_parse2(parser, context, &packet->data, &packet->size, data, left,
                                              AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            if (used < 0) {
                break;
            }
            data += used;
            left -= used;
            if (packet->size > 0 && avcodec_send_packet(context, packet) == 0) {
                receive();
            }
        }
        // Empty input makes the parser give out the last frame, which it may still hold because no
        // further header followed it.
        av_parser_parse2(parser, context, &packet->data, &packet->size, nullptr, 0, AV_NOPTS_VALUE,
                         AV_NOPTS_VALUE, 0);
        if (packet->size > 0 && avcodec_send_packet(context, packet) == 0) {
            receive();
        }
        // A null packet tells the decoder that the input has ended, so that it releases frames it
        // still holds back.
        avcodec_send_packet(context, nullptr);
        receive();
    }
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    av_parser_close(parser);
    // About 4 x 16,000 x 2 = 128,000 bytes for the window; 0 tells the caller that nothing was
    // decoded.
    return pcm.size();
}

void SilenceWithLibavcodec(benchmark::State &state)
{
    if (!Ready(state)) {
        return;
    }
    // Holds for the whole process: messages milder than fatal stay out of the report from here on.
    av_log_set_level(AV_LOG_FATAL);
    for (auto _ : state) {
        if (DecodeWithLibavcodec(Files().window) == 0) {
            state.SkipWithError("libavcodec decoded nothing");
            return;
        }
    }
}

void SilenceWithFfmpegProcessStart(benchmark::State &state)
{
    if (!Ready(state)) {
        return;
    }
    // The null format decodes everything and discards it, so no output file is written; -nostdin
    // keeps the child off the terminal's input.
    const QStringList arguments = {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-i"),       Files().window,      QStringLiteral("-f"),
                                   QStringLiteral("null"),     QStringLiteral("-")};
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
        // False also when ffmpeg could not be started or ran over 30 s; the exit code means
        // something only after a finish.
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
}

} // namespace

// The macro registers each benchmark under its function's name, which the table in main repeats as
// text; a renamed function needs its rows changed too.
BENCHMARK(CutWithRecordHelper)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(CutWithPlainCopy)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(CutWithOneBuffer)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(CutWithCopyFileRange)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(CutOverwritingInPlace)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(SilenceWithDetector)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(SilenceWithLibavcodec)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
// Repetitions comes after Setup, so that five holds for this slow case whatever Setup chose.
BENCHMARK(SilenceWithFfmpegProcessStart)
    ->Unit(benchmark::kMillisecond)
    ->Apply(Wavoret::Bench::FairRun::Setup)
    ->Repetitions(5);

int main(int argc, char **argv)
{
    // The silence measuring runs on the pool and reports back through the event loop.
    QCoreApplication app(argc, argv);
    return Wavoret::Bench::FairRun::Main(
        argc, argv,
        {{"CutWithRecordHelper", "CutWithPlainCopy", "the same loop, written out"},
         {"CutWithRecordHelper", "CutWithOneBuffer", "one read and one write of the song"},
         {"CutWithRecordHelper", "CutWithCopyFileRange", "the kernel copies"},
         {"CutWithRecordHelper", "CutOverwritingInPlace", "the song file keeps its blocks"},
         {"SilenceWithDetector", "SilenceWithLibavcodec", "the whole path against decoding the window"},
         {"SilenceWithFfmpegProcessStart", "SilenceWithLibavcodec", "what starting a process adds"}});
}
