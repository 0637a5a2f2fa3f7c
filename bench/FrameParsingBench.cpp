// Frame-header analysis of one pack (32 KB) of a real encoded stream, against FFmpeg's own frame
// parser over the same bytes. The audio is made at start with sox, lame and ffmpeg.

#include "engine/frames/AacFrameDecoder.h"
#include "engine/frames/Mp3ByteDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

constexpr qsizetype PIECE = 32 * 1024;

struct Streams {
    QByteArray mp3;
    QByteArray adts;
};

const Streams &Encoded()
{
    static const Streams streams = [] {
        Streams s;
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("noise.wav"));
        const QString mp3 = dir.filePath(QStringLiteral("noise.mp3"));
        const QString aac = dir.filePath(QStringLiteral("noise.aac"));
        const QString make = QStringLiteral("sox -n -r 44100 -c 2 '%1' synth 20 pinknoise vol 0.4 && "
                                            "lame --quiet -b 128 '%1' '%2' && "
                                            "ffmpeg -loglevel error -y -i '%1' -c:a aac -b:a 128k -f adts '%3'")
                                 .arg(wav, mp3, aac);
        if (std::system(make.toLocal8Bit().constData()) != 0) {
            return s;
        }
        auto read = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        s.mp3 = read(mp3);
        s.adts = read(aac);
        return s;
    }();
    return streams;
}

std::vector<QByteArray> Pieces(const QByteArray &stream)
{
    std::vector<QByteArray> pieces;
    // skip the first pack: a station joined mid-stream sends no tag
    for (qsizetype at = PIECE; at + PIECE <= stream.size(); at += PIECE) {
        pieces.push_back(stream.mid(at, PIECE));
    }
    return pieces;
}

void FfmpegParse(benchmark::State &state, AVCodecID codecId, const QByteArray &stream)
{
    const std::vector<QByteArray> pieces = Pieces(stream);
    if (pieces.empty()) {
        state.SkipWithError("no encoded audio (sox, lame, ffmpeg)");
        return;
    }
    const AVCodec *codec = avcodec_find_decoder(codecId);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    std::vector<uint8_t> padded(PIECE + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    size_t index = 0;
    for (auto _ : state) {
        const QByteArray &piece = pieces[index++ % pieces.size()];
        std::copy(piece.begin(), piece.end(), padded.begin());
        AVCodecParserContext *parser = av_parser_init(codecId);
        const uint8_t *data = padded.data();
        int left = static_cast<int>(piece.size());
        int frames = 0;
        while (left > 0) {
            uint8_t *out = nullptr;
            int outSize = 0;
            const int used = av_parser_parse2(parser, context, &out, &outSize, data, left, AV_NOPTS_VALUE,
                                              AV_NOPTS_VALUE, 0);
            if (used <= 0) {
                break;
            }
            data += used;
            left -= used;
            frames += outSize > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(frames);
        av_parser_close(parser);
    }
    avcodec_free_context(&context);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * PIECE);
}

void Mp3Decoder(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().mp3);
    if (pieces.empty()) {
        state.SkipWithError("no encoded audio (sox, lame, ffmpeg)");
        return;
    }
    size_t index = 0;
    for (auto _ : state) {
        Wavoret::Common::ShoutCast::Mp3ByteDecoder decoder;
        const QByteArray &piece = pieces[index++ % pieces.size()];
        decoder.AddFilePiece(piece, piece.size());
        benchmark::DoNotOptimize(decoder.AvgBitrate());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * PIECE);
}

void AdtsSearch(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().adts);
    if (pieces.empty()) {
        state.SkipWithError("no encoded audio (sox, lame, ffmpeg)");
        return;
    }
    size_t index = 0;
    for (auto _ : state) {
        const auto frame = Wavoret::Common::ShoutCast::AacFrameDecoder::AddFilePiece(pieces[index++ % pieces.size()]);
        benchmark::DoNotOptimize(frame);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * PIECE);
}

void FfmpegMp3(benchmark::State &state) { FfmpegParse(state, AV_CODEC_ID_MP3, Encoded().mp3); }
void FfmpegAdts(benchmark::State &state) { FfmpegParse(state, AV_CODEC_ID_AAC, Encoded().adts); }

} // namespace

BENCHMARK(Mp3Decoder);
BENCHMARK(FfmpegMp3);
BENCHMARK(AdtsSearch);
BENCHMARK(FfmpegAdts);

BENCHMARK_MAIN();
