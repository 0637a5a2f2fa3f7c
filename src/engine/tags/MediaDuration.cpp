#include "MediaDuration.h"

#include "engine/EngineLog.h"
#include "engine/frames/AacpFrame.h"
#include "engine/frames/Mp3ByteDecoder.h"

#include <QFile>
#include <QFileInfo>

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
        const Mp3ByteDecoder decoder;
        return FramesMilliseconds(data, size, 4, [&decoder](const uchar *header) { return MpegFrameAt(decoder, header); });
    } catch (const std::exception &e) {
        Wavoret::Engine::EngineLog::Add(QStringLiteral("MediaDuration: Milliseconds() : Error"),
                                        file + QStringLiteral(" : ") + QString::fromUtf8(e.what()));
        return 0;
    }
}

} // namespace Wavoret::Common::ShoutCast
