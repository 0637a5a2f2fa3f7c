/*
 * Looks for the quietest second in a decoded slice. Measure has the slice decoded, then
 * SilenceTracker reduces it to probes and raises a threshold until some probe lies below it. All
 * of this runs in a pool closure that GetSilenceCharacteristic awaits; the closure holds this, so
 * the detector must outlive the call. An empty result means a failure or too little data, while a
 * default SilencePoint means that no probe qualified.
 */
#include "SilenceDetector.h"

#include "common/PoolWork.h"
#include "engine/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Wavoret::Controller::Stream::SilenceDetection {

using Wavoret::Engine::EngineLog;

QCoro::Task<std::optional<SilencePoint>> SilenceDetector::GetSilenceCharacteristic(QString inputFile,
                                                                                   QString formatName,
                                                                                   QString /*tempFileName*/,
                                                                                   QString /*folder*/)
{
    // Named, not a temporary inside co_await: g++ 12 destroys such a closure twice.
    auto measure = [this, inputFile, formatName] {
        // A standard exception ends here as an empty result, the same answer as a failed decoding.
        try {
            return Measure(inputFile, formatName);
        } catch (const std::exception &e) {
            EngineLog::Add(QStringLiteral("SilenceDetector: GetSilenceCharacteristic() : EXCEPTION "),
                           QString::fromUtf8(e.what()));
            return std::optional<SilencePoint>();
        }
    };
    co_return co_await Common::PoolWork::Run(std::move(measure));
}

std::optional<SilencePoint> SilenceDetector::Measure(const QString &inputFile, const QString &formatName) const
{
    const std::optional<QByteArray> data = converter.Converter(inputFile, formatName);
    // too little to measure: what a converted file of MIN_CONVERTED_LENGTH bytes or fewer holds
    if (!data || headerLength + data->size() <= MIN_CONVERTED_LENGTH) {
        // The limit counts the header too: 980 bytes of samples make 1024 and are refused.
        return std::nullopt;
    }
    return SilenceTracker(*data);
}

SilencePoint SilenceDetector::SilenceTracker(const QByteArray &data) const
{
    // The division gives 32467 / 29 = 1119, so the thresholds run 300, 1419 and so on up to 32751.
    const std::int32_t step = (maxRmsSilence - minRmsSilence) / (numSilenceTrackers - 1);
    const std::vector<SilenceProbe> probes = CreateSilenceProbes(data);
    // For probes of 200, 900 and 500, probe 0 does not count: threshold 300 finds nothing, 1419
    // finds the other two, and second 2 with 500 is returned.
    for (std::int32_t level = 0; level < numSilenceTrackers; ++level) {
        const SilenceStorage storage = FindSilencePoint(minRmsSilence + level * step, level, probes);
        if (!storage.Points.empty()) {
            return storage.Points.front();
        }
    }
    // Reached when each counted probe is 32751 or more, or when none exists: below 64046 bytes of
    // data, probe 1 is never completed.
    return SilencePoint{};
}

std::vector<SilenceDetector::SilenceProbe> SilenceDetector::CreateSilenceProbes(const QByteArray &data) const
{
    std::vector<SilenceProbe> probes;
    std::vector<std::int16_t> values;
    values.reserve(byterate / (bytesPerSingleChannelSample * channels) + 1);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(data.constData());
    std::int32_t counter = 0;
    std::int32_t probeNumber = 0;
    // Reading starts headerLength bytes into the samples, and the first probe gathers one value
    // more than the others: the reported levels depend on it.
    for (qsizetype index = headerLength; index + 1 < data.size();
         index += bytesPerSingleChannelSample * channels, counter += bytesPerSingleChannelSample * channels) {
        values.push_back(SafeAbs(static_cast<std::int16_t>(bytes[index] | (bytes[index + 1] << 8))));
        // The first probe closes after 2001 values (counter 0 to 32000), later ones after 2000,
        // because the loop's increment makes counter start at 16. Values left over at the end of
        // data make no probe.
        if (counter >= byterate) {
            probes.push_back({static_cast<float>(probeNumber), GetMedian(values)});
            ++probeNumber;
            values.clear();
            counter = 0;
        }
    }
    return probes;
}

SilenceStorage SilenceDetector::FindSilencePoint(std::int32_t rms, std::int32_t silenceThreshold,
                                                 const std::vector<SilenceProbe> &probes) const
{
    SilenceStorage storage;
    storage.Threshold = rms;
    for (const SilenceProbe &probe : probes) {
        // Both comparisons are strict: second 0 is left out, and so is a probe equal to rms.
        if (probe.Seconds > startScanPosition && probe.Amplitude < rms) {
            const auto second = static_cast<std::int32_t>(std::floor(probe.Seconds));
            // Second 2 gives 64000, at 32000 bytes a second. The last value is the level's index,
            // not rms.
            storage.Points.push_back({second, std::uint64_t(channels) * byterate * std::uint64_t(second),
                                      probe.Amplitude, silenceThreshold});
        }
    }
    // Being stable, the sort keeps the earliest of equally quiet seconds in front.
    std::stable_sort(storage.Points.begin(), storage.Points.end(),
                     [](const SilencePoint &a, const SilencePoint &b) { return a.PoverOfPoint < b.PoverOfPoint; });
    return storage;
}

std::int16_t SilenceDetector::GetMedian(std::vector<std::int16_t> values)
{
    // nth_element reorders the values, which is harmless on this copy. Of 2000 values it puts the
    // one of index 1000 in place without a full sort.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::int16_t SilenceDetector::SafeAbs(std::int16_t value)
{
    // The magnitude 32768 does not fit into 16 bits; cast back it would be negative and make the
    // loudest sample count as the quietest.
    return value == std::numeric_limits<std::int16_t>::min() ? std::numeric_limits<std::int16_t>::max()
                                                               : static_cast<std::int16_t>(std::abs(value));
}

} // namespace Wavoret::Controller::Stream::SilenceDetection
