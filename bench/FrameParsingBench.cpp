// Frame-header analysis of one pack (32 KB) of a real encoded stream, against FFmpeg's own frame
// parsers over the same packs. FFmpeg's side gets the best case: its MP3 parser is kept across the
// packs, as a stream would feed it, and the packs are padded for it beforehand. The ADTS pair does
// the task the reader has: find the first whole frame of a fresh pack. The audio is made at start
// with sox, lame and ffmpeg.

#include "FairRun.h"

#include "engine/frames/AacFrameDecoder.h"
#include "engine/frames/Mp3ByteDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QByteArray>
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

// The packs of a stream, each followed by FFmpeg's zero padding.
std::vector<QByteArray> Pieces(const QByteArray &stream)
{
    std::vector<QByteArray> pieces;
    // skip the first pack: a station joined mid-stream sends no tag
    for (qsizetype at = PIECE; at + PIECE <= stream.size(); at += PIECE) {
        pieces.push_back(stream.mid(at, PIECE) + QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));
    }
    return pieces;
}

// One pack without its padding, not copied.
QByteArray Pack(const QByteArray &padded)
{
    return QByteArray::fromRawData(padded.constData(), PIECE);
}

const std::uint8_t *Bytes(const QByteArray &piece)
{
    return reinterpret_cast<const std::uint8_t *>(piece.constData());
}

bool Start(benchmark::State &state, const std::vector<QByteArray> &pieces)
{
    if (pieces.empty()) {
        state.SkipWithError("no encoded audio (sox, lame, ffmpeg)");
        return false;
    }
    return true;
}

void Mp3Decoder(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().mp3);
    if (!Start(state, pieces)) {
        return;
    }
    size_t index = 0;
    for (auto _ : state) {
        Wavoret::Common::ShoutCast::Mp3ByteDecoder decoder;
        decoder.AddFilePiece(Pack(pieces[index++ % pieces.size()]), PIECE);
        benchmark::DoNotOptimize(decoder.AvgBitrate());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * PIECE);
}

void FfmpegMp3(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().mp3);
    if (!Start(state, pieces)) {
        return;
    }
    AVCodecContext *context = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_MP3));
    AVCodecParserContext *parser = av_parser_init(AV_CODEC_ID_MP3);
    size_t index = 0;
    for (auto _ : state) {
        const std::uint8_t *data = Bytes(pieces[index++ % pieces.size()]);
        int left = static_cast<int>(PIECE);
        int frames = 0;
        while (left > 0) {
            std::uint8_t *out = nullptr;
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
    }
    av_parser_close(parser);
    avcodec_free_context(&context);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * PIECE);
}

void AdtsFirstFrame(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().adts);
    if (!Start(state, pieces)) {
        return;
    }
    size_t index = 0;
    for (auto _ : state) {
        const QByteArray pack = Pack(pieces[index++ % pieces.size()]);
        benchmark::DoNotOptimize(Wavoret::Common::ShoutCast::AacFrameDecoder::AddFilePiece(pack));
    }
}

// A fresh parser per pack, as a first frame needs; the parsers are made and closed outside the timing.
void FfmpegAdtsFirstFrame(benchmark::State &state)
{
    const std::vector<QByteArray> pieces = Pieces(Encoded().adts);
    if (!Start(state, pieces)) {
        return;
    }
    AVCodecContext *context = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_AAC));
    std::vector<AVCodecParserContext *> parsers(1024, nullptr);
    const auto renew = [&parsers] {
        for (AVCodecParserContext *&parser : parsers) {
            av_parser_close(parser);
            parser = av_parser_init(AV_CODEC_ID_AAC);
        }
    };
    renew();
    size_t index = 0;
    for (auto _ : state) {
        if (index > 0 && index % parsers.size() == 0) {
            state.PauseTiming();
            renew();
            state.ResumeTiming();
        }
        AVCodecParserContext *parser = parsers[index % parsers.size()];
        const std::uint8_t *data = Bytes(pieces[index++ % pieces.size()]);
        int left = static_cast<int>(PIECE);
        // The bytes before the first header come out as a frame of their own: the first whole frame
        // is the first one that starts with the sync word.
        while (left > 0) {
            std::uint8_t *out = nullptr;
            int outSize = 0;
            const int used = av_parser_parse2(parser, context, &out, &outSize, data, left, AV_NOPTS_VALUE,
                                              AV_NOPTS_VALUE, 0);
            if (used <= 0 || (outSize >= 2 && out[0] == 0xFF && (out[1] & 0xF0) == 0xF0)) {
                break;
            }
            data += used;
            left -= used;
        }
        benchmark::DoNotOptimize(data);
    }
    for (AVCodecParserContext *parser : parsers) {
        av_parser_close(parser);
    }
    avcodec_free_context(&context);
}

} // namespace

BENCHMARK(Mp3Decoder)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(FfmpegMp3)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(AdtsFirstFrame)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(FfmpegAdtsFirstFrame)->Apply(Wavoret::Bench::FairRun::Setup);

int main(int argc, char **argv)
{
    return Wavoret::Bench::FairRun::Main(argc, argv,
                                         {{"Mp3Decoder", "FfmpegMp3", "every frame of a 32 KB pack"},
                                          {"AdtsFirstFrame", "FfmpegAdtsFirstFrame",
                                           "the first whole frame of a fresh pack"}});
}
