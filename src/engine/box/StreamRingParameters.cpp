/*
 * Computes the ring size and the continuous file limit from the stream's rates.
 */
#include "StreamRingParameters.h"

namespace Wavoret::Controller::Stream::Streaming {

StreamRingParameters::StreamRingParameters(std::int32_t ringLengthInMinutes, std::int32_t metaInt,
                                           std::int32_t byteRate)
{
    const std::int64_t ringTimeInBytes = std::int64_t{byteRate} * ringLengthInMinutes * 60;
    // Rounds down to whole packs: 960000 bytes with a metaInt of 8192 give 117 packs, or 958464
    // bytes. The checks also keep a zero metaInt from dividing.
    RingLengthInMetaintCount = metaInt > 0 && ringTimeInBytes > 0 ? ringTimeInBytes / metaInt : 0;
    RingLengthInByteCount = RingLengthInMetaintCount * metaInt;
    MaxLengthForContinueRecordingInBytes = std::int64_t{MaxLengthForContinueRecordingInSeconds} * byteRate;
}

} // namespace Wavoret::Controller::Stream::Streaming
