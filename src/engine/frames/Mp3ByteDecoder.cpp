/*
 * Finds the MPEG audio frames in a piece of data and gathers bitrates, sample rate and stereo use
 * from them. Each piece is scanned twice: first every valid header is listed and the most frequent
 * header type is chosen, then the list is walked and headers of that type become frames, each
 * passing over the headers inside its own length. Frames and statistics add up over successive
 * pieces, while buffer, header list and position belong to one piece.
 */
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
    // Besides the 11 sync bits this rules out the reserved version, layer and sample rate values
    // and the bad bitrate index. Bitrate index 0 means free format, for which no frame size can be
    // worked out from the tables.
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && Version(h) != 1 && Layer(h) != 0 && BitrateIndex(h) != 15
        && SampleRateIndex(h) != 3 && BitrateIndex(h) != 0;
}

constexpr int FrameType(const std::uint8_t *h)
{
    // Packs channel mode, sample rate index, version and layer into one number. Bytes FF FB 90 40
    // give 1 * 64 + 0 * 16 + 13 = 77. The highest value a valid header reaches is 239, which fits
    // the 256 counters of the pre-parse.
    return ChannelMode(h) * 64 + SampleRateIndex(h) * 16 + ((h[1] >> 1) & 0x0F);
}

// The first position from `from` on that holds 0xFF and leaves room for a header, or `size`.
qint64 NextSync(const std::uint8_t *data, qint64 from, qint64 size)
{
    if (from + 4 > size) {
        return size;
    }
    // The last position searched is size - 4, so a hit can be read as a full four-byte header.
    const void *hit = std::memchr(data + from, 0xFF, static_cast<size_t>(size - 3 - from));
    return hit == nullptr ? size : static_cast<const std::uint8_t *>(hit) - data;
}

constexpr int LAYER_III = 1;
constexpr int LAYER_II = 2;
constexpr int LAYER_I = 3;
constexpr int MONO = 3;

} // namespace

// The tables are indexed directly with raw header fields: bitrates by MPEG 1 or other, layer and
// bitrate index, sample rates by version and index. Layer field 1 is Layer III, so
// BITRATES[0][1][9] is 128 kbps; version field 3 is MPEG 1, so SAMPLERATES[3][0] is 44100 Hz. An
// entry of -1 marks a value that is not allowed.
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
    // The first frame speaks for the whole stream; 0 means that no frame was found yet.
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
    // The given length may cover just the front of the array, but must not reach past its end.
    bufferSize = std::min<qint64>(ulDataLength, pData.size());
    idexFrameStart = 0;
    // Must run before the loop, which relies on the header list and the chosen type.
    PreparseStream();
    while (FindNextFrameInBuffer()) {
        ParseNextFrame();
    }
    ComputeStatistics();
    parcedBuffer.clear();
    bufferSize = 0;
    idexFrameStart = 0;
    // The entries are offsets into the buffer just released and mean nothing for the next piece.
    headers.clear();
    nextHeader = 0;
}

void Mp3ByteDecoder::PreparseStream()
{
    std::array<int, 256> counts{};
    int best = 0;
    headers.clear();
    nextHeader = 0;
    // room for a header every 256 bytes, more than the frames of common rates need
    headers.reserve(static_cast<std::size_t>(bufferSize / 256 + 16));
    const std::uint8_t *data = At(0);
    // Every position is probed, but only one that holds 0xFF can start a header: jump between them.
    for (qint64 i = NextSync(data, 0, bufferSize); i + 4 <= bufferSize; i = NextSync(data, i + 1, bufferSize)) {
        if (ValidHeader(data + i)) {
            const int type = FrameType(data + i);
            headers.push_back({i, type});
            // the most frequent type, the lowest of equally frequent ones
            if (++counts[type] > counts[best] || (counts[type] == counts[best] && type < best)) {
                best = type;
            }
        }
    }
    mostFrequentFrameType = best;
    // Only headers of the chosen type become frames, so their count is the most this piece can
    // add.
    framesArray.reserve(framesArray.size() + static_cast<std::size_t>(counts[best]));
}

bool Mp3ByteDecoder::FindNextFrameInBuffer()
{
    // An ID3v2 tag at the start is jumped over, so bytes in it that look like a header do not
    // become frames.
    if (idexFrameStart == 0 && bufferSize >= 3 && At(0)[0] == 'I' && At(0)[1] == 'D' && At(0)[2] == '3') {
        if (bufferSize < 10) {
            return false;
        }
        const std::uint8_t *h = At(0);
        // Each size byte carries 7 bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, and with the 10 bytes
        // of the tag header the audio starts at 267.
        const qint64 tagSize = qint64(h[6]) * (1 << 21) + qint64(h[7]) * (1 << 14) + qint64(h[8]) * (1 << 7) + h[9];
        idexFrameStart = tagSize + 10;
    }
    // The headers the pre-parse found, from idexFrameStart on: those a frame covers are passed over.
    for (; nextHeader < headers.size(); ++nextHeader) {
        const Header &header = headers[nextHeader];
        if (header.at < idexFrameStart) {
            continue;
        }
        if (header.type == mostFrequentFrameType) {
            idexFrameStart = header.at;
            ++nextHeader;
            return true;
        }
        // Counts just the headers outside accepted frames, as those within one were passed over
        // above.
        ++countMismatchingValidFrames;
    }
    idexFrameStart = bufferSize;
    return false;
}

SMp3Frame Mp3ByteDecoder::DescribeHeader(const std::uint8_t *h) const
{
    SMp3Frame frame;
    frame.m_iMpegVersion = Version(h);
    frame.m_iMp3Layer = Layer(h);
    const bool mpeg1 = frame.m_iMpegVersion == static_cast<int>(EMpegAudioVersionID::VERSION_1);
    // Anything but MPEG 1 uses the second bitrate table, so MPEG 2 and 2.5 share their rates.
    frame.m_iBitrateKbps = (frame.m_iMpegVersion != 1 && frame.m_iMp3Layer != 0)
        ? BITRATES[mpeg1 ? 0 : 1][frame.m_iMp3Layer][BitrateIndex(h)]
        : -1;
    frame.m_iSampleRate = SAMPLERATES[frame.m_iMpegVersion][SampleRateIndex(h)];
    if (frame.m_iBitrateKbps > 0 && frame.m_iSampleRate >= 1) {
        const int kbps = frame.m_iBitrateKbps;
        const int hz = frame.m_iSampleRate;
        switch (frame.m_iMp3Layer) {
        case LAYER_I:
            frame.m_uiCntSamples = 384;
            // Divided before the multiplication, so the size stays a whole number of 4-byte slots:
            // 384 kbps at 44100 Hz gives 104 * 4 = 416.
            frame.m_uiCntBytes = (12000 * kbps / hz) * 4;
            break;
        case LAYER_II:
            frame.m_uiCntSamples = 1152;
            frame.m_uiCntBytes = 144000 * kbps / hz;
            break;
        case LAYER_III:
            frame.m_uiCntSamples = mpeg1 ? 1152 : 576;
            // For MPEG 1 at 128 kbps and 44100 Hz this is 417 bytes, rounded down; a set padding
            // bit makes it 418.
            frame.m_uiCntBytes = (mpeg1 ? 144000 : 72000) * kbps / hz;
            break;
        default:
            break;
        }
    }
    return frame;
}

SMp3Frame Mp3ByteDecoder::Completed(SMp3Frame frame, const std::uint8_t *h)
{
    frame.m_iChannelMode = ChannelMode(h);
    // A size is worked out for every layer but the reserved one; the padding slot of Layer I is 4 bytes.
    if (frame.m_uiCntBytes != 0) {
        frame.m_uiCntBytes += Padding(h) * (frame.m_iMp3Layer == LAYER_I ? 4 : 1);
    }
    return frame;
}

SMp3Frame Mp3ByteDecoder::FrameAt(const std::uint8_t *pFrame) const
{
    return Completed(DescribeHeader(pFrame), pFrame);
}

void Mp3ByteDecoder::ParseNextFrame()
{
    const std::uint8_t *h = At(idexFrameStart);
    // The frames of a stream share their header but for the padding bit and the channel mode: the
    // rest (and its division) is worked out once per header.
    const int key = (h[1] << 8) | (h[2] & 0xFD);
    if (key != describedKey) {
        described = DescribeHeader(h);
        describedKey = key;
    }
    const SMp3Frame frame = Completed(described, h);
    if (frame.m_iChannelMode != MONO) {
        hasStereoFrames = true;
    }
    if (frame.m_iBitrateKbps > 0) {
        // 0 stands for no bitrate seen yet, so the first frame sets both limits.
        if (minBitrate == 0 || minBitrate > frame.m_iBitrateKbps) {
            minBitrate = frame.m_iBitrateKbps;
        }
        if (maxBitrate == 0 || maxBitrate < frame.m_iBitrateKbps) {
            maxBitrate = frame.m_iBitrateKbps;
        }
    }
    framesArray.push_back(frame);
    // The next search starts behind this frame. The step of 4 keeps the scan moving if a frame has
    // no size.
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
    // The average is per frame and rounded down, over the frames of all pieces so far: 128, 128
    // and 320 give 192. Without frames the former value stays.
    if (count > 0) {
        avgBitrate = static_cast<std::int32_t>(sum / count);
    }
}

} // namespace Wavoret::Common::ShoutCast
