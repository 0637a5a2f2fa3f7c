#pragma once
// Decodes a slice of a station's MP3 or AAC (ADTS) stream into a 16 kHz mono 16-bit WAV file for
// silence measurement. Blocking: call it on the pool.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Wavoret::Controller::Stream::SilenceDetection {

class FileConverter {
public:
    static constexpr int SAMPLE_RATE = 16000;
    static constexpr int WAV_HEADER_LENGTH = 44;

    // Writes folder/fileName (replacing it) and returns its path; nothing when the input is
    // missing, formatName is not "WAV", or the input holds no audio that decodes.
    std::optional<QString> Converter(const QString &inputFile, const QString &formatName, const QString &fileName,
                                     const QString &folder) const;

    // The PCM samples of encoded MP3 or ADTS bytes, without a header; nothing when none decode.
    static std::optional<QByteArray> DecodeToPcm(const QByteArray &encoded);
};

} // namespace Wavoret::Controller::Stream::SilenceDetection
