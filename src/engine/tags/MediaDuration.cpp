#include "MediaDuration.h"

#include "engine/EngineLog.h"
#include "engine/frames/AacpFrame.h"
#include "engine/frames/Mp3ByteDecoder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

namespace Wavoret::Common::ShoutCast {

namespace {

struct Frame {
    qint64 bytes = 0;
    qint64 samples = 0;
    qint64 sampleRate = 0;
};

// The ID3v2 tag at the start, if any: its length with the header.
qint64 TagLength(const uchar *data, qint64 size)
{
    if (size < 10 || std::memcmp(data, "ID3", 3) != 0)
        return 0;
    return 10 + ((qint64(data[6] & 0x7f) << 21) | (qint64(data[7] & 0x7f) << 14) | (qint64(data[8] & 0x7f) << 7)
                 | qint64(data[9] & 0x7f));
}

Frame MpegFrameAt(const Mp3ByteDecoder &decoder, const uchar *header)
{
    if (!decoder.IsValidFrame(header))
        return {};
    const SMp3Frame frame = decoder.FrameAt(header);
    return {frame.m_uiCntBytes, frame.m_uiCntSamples, frame.m_iSampleRate};
}

Frame AdtsFrameAt(const uchar *header)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(header), AacpFrame::FrameHeaderSize);
    if (!AacpFrame::IsValidFrame(bytes))
        return {};
    const std::int32_t size = AacpFrame::ParseFrameSize(bytes);
    return {size < AacpFrame::FrameHeaderSize ? 0 : size, AacpFrame::samplesPerBlock, AacpFrame::ParseSampleRate(bytes)};
}

qint64 BigEndian32(const uchar *at)
{
    return (qint64(at[0]) << 24) | (qint64(at[1]) << 16) | (qint64(at[2]) << 8) | qint64(at[3]);
}

// The frame count that an encoder's information frame (Xing, Info or VBRI) in place of the first
// audio frame gives: what a file of variable rate holds; 0 when there is none.
qint64 InformationFrameCount(const uchar *frame, qint64 available, const SMp3Frame &described)
{
    constexpr std::int32_t mono = 3;
    const bool mpeg1 = described.m_iMpegVersion == static_cast<std::int32_t>(EMpegAudioVersionID::VERSION_1);
    const bool oneChannel = described.m_iChannelMode == mono;
    // behind the header and the side information
    const qint64 xing = 4 + (mpeg1 ? (oneChannel ? 17 : 32) : (oneChannel ? 9 : 17));
    if (xing + 12 <= available
        && (std::memcmp(frame + xing, "Xing", 4) == 0 || std::memcmp(frame + xing, "Info", 4) == 0)
        && (frame[xing + 7] & 0x01) != 0) {
        return BigEndian32(frame + xing + 8);
    }
    constexpr qint64 vbri = 4 + 32;
    if (vbri + 18 <= available && std::memcmp(frame + vbri, "VBRI", 4) == 0) {
        return BigEndian32(frame + vbri + 14);
    }
    return 0;
}

// Every frame says how long it is and how many samples it holds: a stream whose rate changes is
// timed right, where a length from the first header's rate is not. A header found by searching
// counts only when another frame (or the file's end) follows it, so bytes that merely look like one
// are passed over.
template <typename FrameAt>
qint64 FramesMilliseconds(const uchar *data, qint64 size, qint64 headerSize, FrameAt frameAt)
{
    double seconds = 0;
    bool inStep = false;
    for (qint64 at = TagLength(data, size); at + headerSize <= size;) {
        const Frame frame = frameAt(data + at);
        const qint64 next = at + frame.bytes;
        const bool counts = frame.bytes > 0 && frame.sampleRate > 0
            && (inStep || next + headerSize > size || frameAt(data + next).bytes > 0);
        if (!counts) {
            inStep = false;
            ++at;
            continue;
        }
        seconds += double(frame.samples) / double(frame.sampleRate);
        at = next;
        inStep = true;
    }
    return std::llround(seconds * 1000);
}

qint64 MpegMilliseconds(const uchar *data, qint64 size)
{
    const Mp3ByteDecoder decoder;
    const qint64 first = TagLength(data, size);
    if (first + 4 <= size && decoder.IsValidFrame(data + first)) {
        const SMp3Frame frame = decoder.FrameAt(data + first);
        const qint64 frames = InformationFrameCount(data + first, std::min<qint64>(frame.m_uiCntBytes, size - first), frame);
        if (frames > 0 && frame.m_iSampleRate > 0) {
            return frames * frame.m_uiCntSamples * 1000 / frame.m_iSampleRate;
        }
    }
    return FramesMilliseconds(data, size, 4, [&decoder](const uchar *header) { return MpegFrameAt(decoder, header); });
}

} // namespace

qint64 MediaDuration::Milliseconds(const QString &file)
{
    try {
        QFile media(file);
        if (!media.open(QIODevice::ReadOnly) || media.size() == 0)
            return 0;
        const qint64 size = media.size();
        const uchar *data = media.map(0, size);
        if (data == nullptr)
            return 0;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("aac") || suffix == QLatin1String("aacp"))
            return FramesMilliseconds(data, size, AacpFrame::FrameHeaderSize, AdtsFrameAt);
        return MpegMilliseconds(data, size);
    } catch (const std::exception &e) {
        Wavoret::Engine::EngineLog::Add(QStringLiteral("MediaDuration: Milliseconds() : Error"),
                                        file + QStringLiteral(" : ") + QString::fromUtf8(e.what()));
        return 0;
    }
}

} // namespace Wavoret::Common::ShoutCast
