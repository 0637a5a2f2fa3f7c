/*
 * Holds the values decoded from one header, all zero until they are filled in, and the numbering
 * of the MPEG versions.
 */
#pragma once
// One parsed MPEG audio frame header.

#include <cstdint>

namespace Wavoret::Common::ShoutCast {

struct SMp3Frame {
    std::int32_t m_iMpegVersion = 0;
    std::int32_t m_iMp3Layer = 0;
    std::int32_t m_iChannelMode = 0;
    std::int32_t m_iBitrateKbps = 0;
    std::int32_t m_iSampleRate = 0;
    std::int32_t m_uiCntBytes = 0;
    std::int32_t m_uiCntSamples = 0;
};

// Matches the header's raw two-bit version field.
enum class EMpegAudioVersionID : std::int32_t { VERSION_25 = 0, VERSION_BAD = 1, VERSION_2 = 2, VERSION_1 = 3 };

} // namespace Wavoret::Common::ShoutCast
