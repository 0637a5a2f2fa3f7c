#pragma once
// The ring file's size and running positions for one recorded stream, and the limit of one
// continuous file. The ring recorder advances and resets the positions under the record lock.
//
// The ring holds a whole number of packs (metadata intervals). The products are taken in 64 bits:
// a bit rate read from a station's header must not wrap them into negative sizes.

#include <cstdint>

namespace Wavoret::Controller::Stream::Streaming {

struct StreamRingParameters {
    // A stream without bytes per second, or without packs, gets a ring of 0 packs.
    StreamRingParameters(std::int32_t ringLengthInMinutes, std::int32_t metaInt, std::int32_t byteRate);

    std::int32_t MaxLengthForContinueRecordingInSeconds = 3600;
    std::int64_t MaxLengthForContinueRecordingInBytes = 0;
    // completed laps of the ring
    std::int32_t RingCounter = 0;
    // the oldest position still in the ring
    std::int64_t CurrentMinPosition = 0;
    // the position just after the newest byte written
    std::int64_t CurrentMaxPosition = 0;
    std::int64_t RingLengthInMetaintCount = 0;
    std::int64_t RingLengthInByteCount = 0;
    // packs written in the current lap
    std::int64_t RingMetaintStep = 0;
    // bytes written to the current continuous file
    std::int64_t ContinueStreamLengthInBytes = 0;
};

} // namespace Wavoret::Controller::Stream::Streaming
