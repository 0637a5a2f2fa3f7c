#pragma once
// Where the quietest second of a measured slice begins, and the points that one threshold level
// accepted.

#include <cstdint>
#include <vector>

namespace Wavoret::Controller::Stream::SilenceDetection {

// The defaults are the answer for a slice without any quiet second.
struct SilencePoint {
    std::int32_t SecondsToPoint = -1;    // whole second in the slice, or -1
    std::uint64_t BytesToPoint = 0;      // offset of that second in the converted audio
    std::int16_t PoverOfPoint = -1;      // the second's amplitude
    std::int32_t SilenceThresholdLevel = -1; // 0 (quietest) to 29, or -1

    bool operator==(const SilencePoint &) const = default;
};

struct SilenceStorage {
    std::vector<SilencePoint> Points;
    std::int32_t Threshold = 0;
};

} // namespace Wavoret::Controller::Stream::SilenceDetection
