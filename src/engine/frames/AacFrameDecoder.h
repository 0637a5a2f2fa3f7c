#pragma once
// Finds the first trustworthy ADTS frame in a piece of an AAC stream: one whose successor, at the
// length it claims, is an equal valid header.

#include "AacpFrame.h"

#include <optional>

namespace Wavoret::Common::ShoutCast {

class AacFrameDecoder {
public:
    // No value when no confirmed frame lies within the data.
    static std::optional<AacpFrame> AddFilePiece(const QByteArray &audioData);
};

} // namespace Wavoret::Common::ShoutCast
