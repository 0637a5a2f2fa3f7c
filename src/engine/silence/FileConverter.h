#pragma once
// Decodes a slice of a station's MP3 or AAC (ADTS) stream into 16 kHz mono 16-bit PCM for silence
// measurement. The samples stay in memory: the measurement reads them at once, and a file between
// would only add disk work. Blocking: call it on the pool.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Wavoret::Controller::Stream::SilenceDetection {

class FileConverter {
public:
    static constexpr int SAMPLE_RATE = 16000;
    // The header of the WAV file the samples would make; the measurement's offsets count it.
    static constexpr int WAV_HEADER_LENGTH = 44;

    // The samples the WAV file would hold after its header; nothing when the input is missing,
    // formatName is not "WAV", or the input holds no audio that decodes.
    std::optional<QByteArray> Converter(const QString &inputFile, const QString &formatName) const;

    // The PCM samples of encoded MP3 or ADTS bytes, without a header; nothing when none decode.
    static std::optional<QByteArray> DecodeToPcm(const QByteArray &encoded);
};

} // namespace Wavoret::Controller::Stream::SilenceDetection
