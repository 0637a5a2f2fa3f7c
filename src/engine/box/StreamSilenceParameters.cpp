/*
 * Converts the silence windows from seconds to bytes.
 */
#include "StreamSilenceParameters.h"

namespace Wavoret::Controller::Stream::Streaming {

// The seconds must stay declared before the byte fields, which read them here. A byteRate of 16000
// gives 12000, 32000, 32000 and a total of 64000.
StreamSilenceParameters::StreamSilenceParameters(std::int32_t byteRate)
    : SilenceLengthInBytes(static_cast<std::int32_t>(byteRate * SilenceLengthInSeconds)),
      SearchWindowLeftInBytes(static_cast<std::int32_t>(byteRate * SearchWindowLeftInSeconds)),
      SearchWindowRightInBytes(static_cast<std::int32_t>(byteRate * SearchWindowRightInSeconds)),
      TotalSearchWindowInBytes(SearchWindowLeftInBytes + SearchWindowRightInBytes)
{
}

} // namespace Wavoret::Controller::Stream::Streaming
