#include "MediaDuration.h"

#include "engine/EngineLog.h"
#include "engine/frames/AacpFrame.h"

#include <QFile>
#include <QFileInfo>

#include <taglib/mpegfile.h>

#include <exception>

namespace Wavoret::Common::ShoutCast {

namespace {

// The ID3v2 tag at the start, if any: its length with the header.
qint64 TagLength(QFile &file)
{
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return 0;
    return 10 + ((qint64(header[6] & 0x7f) << 21) | (qint64(header[7] & 0x7f) << 14) | (qint64(header[8] & 0x7f) << 7)
                 | qint64(header[9] & 0x7f));
}

// ADTS has no index: every frame header says how long the frame is, and each holds 1024 samples.
qint64 AdtsMilliseconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 position = TagLength(file);
    qint64 samples = 0;
    std::int32_t sampleRate = 0;
    while (file.seek(position)) {
        const QByteArray header = file.read(AacpFrame::FrameHeaderSize);
        if (header.size() < AacpFrame::FrameHeaderSize || !AacpFrame::IsValidFrame(header))
            break;
        const std::int32_t frameSize = AacpFrame::ParseFrameSize(header);
        if (frameSize < AacpFrame::FrameHeaderSize)
            break;
        sampleRate = AacpFrame::ParseSampleRate(header);
        samples += AacpFrame::samplesPerBlock;
        position += frameSize;
    }
    return sampleRate > 0 ? samples * 1000 / sampleRate : 0;
}

qint64 MpegMilliseconds(const QString &path)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), true, TagLib::AudioProperties::Average);
    return file.isValid() && file.audioProperties() != nullptr ? file.audioProperties()->lengthInMilliseconds() : 0;
}

} // namespace

qint64 MediaDuration::Milliseconds(const QString &file)
{
    try {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("aac") || suffix == QLatin1String("aacp"))
            return AdtsMilliseconds(file);
        return MpegMilliseconds(file);
    } catch (const std::exception &e) {
        Wavoret::Engine::EngineLog::Add(QStringLiteral("MediaDuration: Milliseconds() : Error"),
                                        file + QStringLiteral(" : ") + QString::fromUtf8(e.what()));
        return 0;
    }
}

} // namespace Wavoret::Common::ShoutCast
