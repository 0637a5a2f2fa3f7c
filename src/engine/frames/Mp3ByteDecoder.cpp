#include "Mp3ByteDecoder.h"

#include <algorithm>
#include <cstring>

namespace Wavoret::Common::ShoutCast {

namespace {

constexpr int Version(const std::uint8_t *h) { return (h[1] >> 3) & 0x03; }
constexpr int Layer(const std::uint8_t *h) { return (h[1] >> 1) & 0x03; }
constexpr int BitrateIndex(const std::uint8_t *h) { return (h[2] >> 4) & 0x0F; }
constexpr int SampleRateIndex(const std::uint8_t *h) { return (h[2] >> 2) & 0x03; }
constexpr int Padding(const std::uint8_t *h) { return (h[2] >> 1) & 0x01; }
constexpr int ChannelMode(const std::uint8_t *h) { return (h[3] >> 6) & 0x03; }

// The hot path of the pre-parse: a free function the compiler can inline into the scan.
constexpr bool ValidHeader(const std::uint8_t *h)
{
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && Version(h) != 1 && Layer(h) != 0 && BitrateIndex(h) != 15
        && SampleRateIndex(h) != 3 && BitrateIndex(h) != 0;
}

constexpr int FrameType(const std::uint8_t *h)
{
    return ChannelMode(h) * 64 + SampleRateIndex(h) * 16 + ((h[1] >> 1) & 0x0F);
}

// The first position from `from` on that holds 0xFF and leaves room for a header, or `size`.
qint64 NextSync(const std::uint8_t *data, qint64 from, qint64 size)
{
    if (from + 4 > size) {
        return size;
    }
    const void *hit = std::memchr(data + from, 0xFF, static_cast<size_t>(size - 3 - from));
    return hit == nullptr ? size : static_cast<const std::uint8_t *>(hit) - data;
}

constexpr int LAYER_III = 1;
constexpr int LAYER_II = 2;
constexpr int LAYER_I = 3;
constexpr int MONO = 3;

} // namespace

Mp3ByteDecoder::Mp3ByteDecoder()
    : BITRATES{{
          {{{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
            {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
            {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
            {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1}}},
          {{{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
            {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
            {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
            {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1}}},
      }},
      SAMPLERATES{{
          {11025, 12000, 8000, -1},
          {-1, -1, -1, -1},
          {22050, 24000, 16000, -1},
          {44100, 48000, 32000, -1},
      }}
{
}

std::int32_t Mp3ByteDecoder::SampleRate() const
{
    if (framesArray.empty() || framesArray.front().m_iSampleRate <= 0) {
        return 0;
    }
    return framesArray.front().m_iSampleRate;
}

bool Mp3ByteDecoder::IsValidFrame(const std::uint8_t *pFrame) const
{
    return ValidHeader(pFrame);
}

int Mp3ByteDecoder::GetFrameTypeComboIdx(const std::uint8_t *pFrame) const
{
    return FrameType(pFrame);
}

const std::uint8_t *Mp3ByteDecoder::At(qint64 index) const
{
    return reinterpret_cast<const std::uint8_t *>(parcedBuffer.constData()) + index;
}

void Mp3ByteDecoder::AddFilePiece(const QByteArray &pData, qint64 ulDataLength)
{
    if (pData.isNull() || ulDataLength <= 0) {
        return;
    }
    parcedBuffer = pData;
    bufferSize = std::min<qint64>(ulDataLength, pData.size());
    idexFrameStart = 0;
    PreparseStream();
    while (FindNextFrameInBuffer()) {
        ParseNextFrame();
    }
    ComputeStatistics();
    parcedBuffer.clear();
    bufferSize = 0;
    idexFrameStart = 0;
}

void Mp3ByteDecoder::PreparseStream()
{
    std::array<int, 256> counts{};
    const std::uint8_t *data = At(0);
    // Every position is probed, but only one that holds 0xFF can start a header: jump between them.
    for (qint64 i = NextSync(data, 0, bufferSize); i + 4 <= bufferSize; i = NextSync(data, i + 1, bufferSize)) {
        if (ValidHeader(data + i)) {
            ++counts[FrameType(data + i)];
        }
    }
    int best = 0;
    for (int type = 1; type < 256; ++type) {
        if (counts[type] > counts[best]) {
            best = type;
        }
    }
    mostFrequentFrameType = best;
}

bool Mp3ByteDecoder::FindNextFrameInBuffer()
{
    if (idexFrameStart == 0 && bufferSize >= 3 && At(0)[0] == 'I' && At(0)[1] == 'D' && At(0)[2] == '3') {
        if (bufferSize < 10) {
            return false;
        }
        const std::uint8_t *h = At(0);
        const qint64 tagSize = qint64(h[6]) * (1 << 21) + qint64(h[7]) * (1 << 14) + qint64(h[8]) * (1 << 7) + h[9];
        idexFrameStart = tagSize + 10;
    }
    const std::uint8_t *data = At(0);
    for (idexFrameStart = NextSync(data, idexFrameStart, bufferSize); idexFrameStart + 4 <= bufferSize;
         idexFrameStart = NextSync(data, idexFrameStart + 1, bufferSize)) {
        const std::uint8_t *candidate = data + idexFrameStart;
        if (ValidHeader(candidate)) {
            if (FrameType(candidate) == mostFrequentFrameType) {
                return true;
            }
            ++countMismatchingValidFrames;
        }
    }
    return false;
}

void Mp3ByteDecoder::ParseNextFrame()
{
    const std::uint8_t *h = At(idexFrameStart);
    SMp3Frame frame;
    frame.m_iMpegVersion = Version(h);
    frame.m_iMp3Layer = Layer(h);
    frame.m_iChannelMode = ChannelMode(h);
    if (frame.m_iChannelMode != MONO) {
        hasStereoFrames = true;
    }
    const bool mpeg1 = frame.m_iMpegVersion == static_cast<int>(EMpegAudioVersionID::VERSION_1);
    frame.m_iBitrateKbps = (frame.m_iMpegVersion != 1 && frame.m_iMp3Layer != 0)
        ? BITRATES[mpeg1 ? 0 : 1][frame.m_iMp3Layer][BitrateIndex(h)]
        : -1;
    if (frame.m_iBitrateKbps > 0) {
        if (minBitrate == 0 || minBitrate > frame.m_iBitrateKbps) {
            minBitrate = frame.m_iBitrateKbps;
        }
        if (maxBitrate == 0 || maxBitrate < frame.m_iBitrateKbps) {
            maxBitrate = frame.m_iBitrateKbps;
        }
    }
    frame.m_iSampleRate = SAMPLERATES[frame.m_iMpegVersion][SampleRateIndex(h)];
    if (frame.m_iBitrateKbps > 0 && frame.m_iSampleRate >= 1) {
        const int kbps = frame.m_iBitrateKbps;
        const int hz = frame.m_iSampleRate;
        const int padding = Padding(h);
        switch (frame.m_iMp3Layer) {
        case LAYER_I:
            frame.m_uiCntSamples = 384;
            frame.m_uiCntBytes = (12000 * kbps / hz + padding) * 4;
            break;
        case LAYER_II:
            frame.m_uiCntSamples = 1152;
            frame.m_uiCntBytes = 144000 * kbps / hz + padding;
            break;
        case LAYER_III:
            frame.m_uiCntSamples = mpeg1 ? 1152 : 576;
            frame.m_uiCntBytes = (mpeg1 ? 144000 : 72000) * kbps / hz + padding;
            break;
        default:
            break;
        }
    }
    framesArray.push_back(frame);
    idexFrameStart += frame.m_uiCntBytes == 0 ? 4 : frame.m_uiCntBytes;
}

void Mp3ByteDecoder::ComputeStatistics()
{
    qint64 sum = 0;
    qint64 count = 0;
    for (const SMp3Frame &frame : framesArray) {
        if (frame.m_iBitrateKbps > 0) {
            sum += frame.m_iBitrateKbps;
            ++count;
        }
    }
    if (count > 0) {
        avgBitrate = static_cast<std::int32_t>(sum / count);
    }
}

} // namespace Wavoret::Common::ShoutCast
