#pragma once
// The windows of silence measurement around an announced song boundary, in seconds and in bytes of
// the stream.

#include <cstdint>

namespace Wavoret::Controller::Stream::Streaming {

struct StreamSilenceParameters {
    explicit StreamSilenceParameters(std::int32_t byteRate);

    double SilenceLengthInSeconds = 0.75;
    double SearchWindowLeftInSeconds = 2.0;
    double SearchWindowRightInSeconds = 2.0;
    double TotalSearchWindowInSeconds = SearchWindowLeftInSeconds + SearchWindowRightInSeconds;
    // byteRate times the seconds, truncated
    std::int32_t SilenceLengthInBytes = 0;
    std::int32_t SearchWindowLeftInBytes = 0;
    std::int32_t SearchWindowRightInBytes = 0;
    std::int32_t TotalSearchWindowInBytes = 0;
};

} // namespace Wavoret::Controller::Stream::Streaming
