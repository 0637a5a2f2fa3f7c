#include "FileConverter.h"

#include "engine/EngineLog.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace Wavoret::Controller::Stream::SilenceDetection {

using Wavoret::Engine::EngineLog;

namespace {

struct ParserClose {
    void operator()(AVCodecParserContext *parser) const { av_parser_close(parser); }
};
struct ContextFree {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct SwrFree {
    void operator()(SwrContext *swr) const { swr_free(&swr); }
};

// Three ADTS headers in a row, each where the one before ends. An MPEG audio header never has the
// layer bits 00 of ADTS, so a slice without such a chain is taken for MP3.
bool LooksLikeAdts(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(data.constData());
    const qsizetype size = data.size();
    constexpr int HEADER = 7;
    for (qsizetype start = 0; start + HEADER <= size; ++start) {
        // A chain starts at a 0xFF byte only: jump to the next one.
        const void *sync = std::memchr(bytes + start, 0xFF, size_t(size - HEADER + 1 - start));
        if (sync == nullptr) {
            return false;
        }
        start = static_cast<const std::uint8_t *>(sync) - bytes;
        qsizetype at = start;
        int chained = 0;
        int rateIndex = -1;
        while (chained < 3 && at + HEADER <= size && bytes[at] == 0xFF && (bytes[at + 1] & 0xF6) == 0xF0) {
            const int rate = (bytes[at + 2] >> 2) & 0x0F;
            const int length = ((bytes[at + 3] & 0x03) << 11) | (bytes[at + 4] << 3) | (bytes[at + 5] >> 5);
            if (length < HEADER || (rateIndex >= 0 && rate != rateIndex)) {
                break;
            }
            rateIndex = rate;
            at += length;
            ++chained;
        }
        if (chained == 3) {
            return true;
        }
    }
    return false;
}

// Decoded frames to 16 kHz mono s16; set up again when the decoder's output format changes
// (HE-AAC may switch its rate after the first frame).
class Resampler {
public:
    ~Resampler() { av_channel_layout_uninit(&layout); }

    bool Append(const AVFrame &frame, QByteArray &pcm)
    {
        if (!swr || frame.format != format || frame.sample_rate != rate
            || av_channel_layout_compare(&frame.ch_layout, &layout) != 0) {
            if (!Flush(pcm) || !Setup(frame)) {
                return false;
            }
        }
        return Convert(const_cast<const std::uint8_t **>(frame.extended_data), frame.nb_samples, pcm);
    }

    bool Flush(QByteArray &pcm) { return !swr || Convert(nullptr, 0, pcm); }

private:
    bool Setup(const AVFrame &frame)
    {
        SwrContext *made = nullptr;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        // The library reads the layouts only; its signature lacks the const.
        if (swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, FileConverter::SAMPLE_RATE,
                                const_cast<AVChannelLayout *>(&frame.ch_layout),
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr)
            < 0) {
            return false;
        }
        swr.reset(made);
        av_channel_layout_uninit(&layout);
        if (swr_init(made) < 0 || av_channel_layout_copy(&layout, &frame.ch_layout) < 0) {
            swr.reset();
            return false;
        }
        format = frame.format;
        rate = frame.sample_rate;
        return true;
    }

    bool Convert(const std::uint8_t **input, int samples, QByteArray &pcm)
    {
        const int room = swr_get_out_samples(swr.get(), samples);
        if (room <= 0) {
            return room == 0;
        }
        const qsizetype start = pcm.size();
        pcm.resize(start + qsizetype(room) * 2);
        auto *out = reinterpret_cast<std::uint8_t *>(pcm.data() + start);
        const int made = swr_convert(swr.get(), &out, room, input, samples);
        pcm.resize(start + qsizetype(std::max(made, 0)) * 2);
        return made >= 0;
    }

    std::unique_ptr<SwrContext, SwrFree> swr;
    AVChannelLayout layout{};
    int format = -1;
    int rate = 0;
};

} // namespace

std::optional<QByteArray> FileConverter::DecodeToPcm(const QByteArray &encoded)
{
    // A slice cut at arbitrary bytes makes the decoder complain about its first and last frame at
    // every measurement; those complaints would only fill the process's error output.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });

    const AVCodecID id = LooksLikeAdts(encoded) ? AV_CODEC_ID_AAC : AV_CODEC_ID_MP3;
    const AVCodec *codec = avcodec_find_decoder(id);
    if (codec == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<AVCodecParserContext, ParserClose> parser(av_parser_init(id));
    const std::unique_ptr<AVCodecContext, ContextFree> context(avcodec_alloc_context3(codec));
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!parser || !context || !packet || !frame || avcodec_open2(context.get(), codec, nullptr) < 0) {
        return std::nullopt;
    }

    Resampler resampler;
    QByteArray pcm;
    // A packet that does not decode (the frames cut at the slice's edges) is skipped.
    const auto decode = [&](const AVPacket *input) {
        if (avcodec_send_packet(context.get(), input) < 0) {
            return true;
        }
        while (avcodec_receive_frame(context.get(), frame.get()) == 0) {
            const bool converted = resampler.Append(*frame, pcm);
            av_frame_unref(frame.get());
            if (!converted) {
                return false;
            }
        }
        return true;
    };

    // The parser may read up to the padding size past the end of its input.
    QByteArray input(encoded.size() + AV_INPUT_BUFFER_PADDING_SIZE, '\0');
    std::memcpy(input.data(), encoded.constData(), encoded.size());
    const auto *data = reinterpret_cast<const std::uint8_t *>(input.constData());
    int left = static_cast<int>(encoded.size());
    while (left > 0) {
        const int used = av_parser_parse2(parser.get(), context.get(), &packet->data, &packet->size, data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0) {
            break;
        }
        data += used;
        left -= used;
        if (packet->size > 0 && !decode(packet.get())) {
            return std::nullopt;
        }
    }
    // The parser gives its last frame only when told that the input has ended.
    av_parser_parse2(parser.get(), context.get(), &packet->data, &packet->size, nullptr, 0, AV_NOPTS_VALUE,
                     AV_NOPTS_VALUE, 0);
    if ((packet->size > 0 && !decode(packet.get())) || !decode(nullptr) || !resampler.Flush(pcm)) {
        return std::nullopt;
    }
    if (pcm.isEmpty()) {
        return std::nullopt;
    }
    return pcm;
}

std::optional<QByteArray> FileConverter::Converter(const QString &inputFile, const QString &formatName) const
{
    QFile input(inputFile);
    if (!input.exists()) {
        return std::nullopt;
    }
    // Measurement is the only user, and it reads WAV.
    if (formatName != QLatin1String("WAV")) {
        EngineLog::Add(QStringLiteral("FileConverter: Converter() : Error"),
                       QStringLiteral("No conversion to \"%1\"").arg(formatName));
        return std::nullopt;
    }
    if (!input.open(QIODevice::ReadOnly)) {
        EngineLog::Add(QStringLiteral("FileConverter: Converter() : Error"), input.errorString());
        return std::nullopt;
    }
    const QByteArray encoded = input.readAll();
    if (encoded.size() != input.size()) {
        EngineLog::Add(QStringLiteral("FileConverter: Converter() : Error"), input.errorString());
        return std::nullopt;
    }
    input.close();
    return DecodeToPcm(encoded);
}

} // namespace Wavoret::Controller::Stream::SilenceDetection
