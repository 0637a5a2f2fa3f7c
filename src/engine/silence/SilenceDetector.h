#pragma once
// Finds the quietest whole second of a few seconds of a station's audio: the slice is decoded to
// 16 kHz mono 16-bit PCM, reduced to one loudness probe per second (the median of the absolute
// values of every eighth sample) and tried against 30 rising thresholds. One per song-cutting
// worker; one measurement at a time.

#include "FileConverter.h"
#include "SilencePoint.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Wavoret::Controller::Stream::SilenceDetection {

class SilenceDetector {
public:
    struct SilenceProbe {
        float Seconds = 0;
        std::int16_t Amplitude = 0;
    };

    // The level found is reported to the service: these values and the read step of 16 bytes (not
    // one sample) decide it and must stay as they are.
    static constexpr std::int32_t sampleRate = FileConverter::SAMPLE_RATE;
    static constexpr std::int32_t byterate = 32000;
    static constexpr std::int32_t channels = 1;
    static constexpr std::int32_t bytesPerSingleChannelSample = 16;
    static constexpr std::int32_t headerLength = FileConverter::WAV_HEADER_LENGTH;
    static constexpr std::int32_t startScanPosition = 0;
    static constexpr std::int32_t minRmsSilence = 300;
    static constexpr std::int32_t maxRmsSilence = 32767;
    static constexpr std::int32_t numSilenceTrackers = 30;
    // A converted file of this length or less holds too little to measure.
    static constexpr qint64 MIN_CONVERTED_LENGTH = 1024;

    // Decodes inputFile (the slice) and measures it; nothing on any failure. The work runs on the
    // pool. tempFileName and folder would name a converted file: the samples stay in memory.
    QCoro::Task<std::optional<SilencePoint>> GetSilenceCharacteristic(QString inputFile, QString formatName,
                                                                      QString tempFileName, QString folder);

    // data: the converted samples, as a converted file holds them after its header.
    SilencePoint SilenceTracker(const QByteArray &data) const;
    std::vector<SilenceProbe> CreateSilenceProbes(const QByteArray &data) const;
    SilenceStorage FindSilencePoint(std::int32_t rms, std::int32_t silenceThreshold,
                                    const std::vector<SilenceProbe> &probes) const;

    // The element at count / 2 of the sorted values (the upper median); values must not be empty.
    static std::int16_t GetMedian(std::vector<std::int16_t> values);
    // |value|, with -32768 giving 32767.
    static std::int16_t SafeAbs(std::int16_t value);

private:
    std::optional<SilencePoint> Measure(const QString &inputFile, const QString &formatName) const;

    FileConverter converter;
};

} // namespace Wavoret::Controller::Stream::SilenceDetection
