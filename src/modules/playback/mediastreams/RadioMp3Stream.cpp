/*
 * Picks a sample size that divides the listed metadata intervals evenly, such as 16000 into four
 * of 4000, and derives the duration from the size the base class has stored by then.
 */
#include "RadioMp3Stream.h"

#include <cfenv>
#include <cmath>

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

qint32 RadioMp3Stream::CalculateBufferSize(quint32 metaint) const
{
    switch (metaint) {
    case METAINT_4096:
    case METAINT_8192:
    case METAINT_16384:
    case METAINT_32768:
        return DEFAULT_4096;
    case METAINT_16000:
        return DEFAULT_4000;
    default:
        return static_cast<qint32>(metaint);
    }
}

qint64 RadioMp3Stream::CalculateDurationForOneBuffer() const
{
    if (sampleRate == 0) {
        return 0;
    }
    // 4096 bytes at 44100 Hz last 4096 / 176400 of a second, about 23.22 ms.
    const double milliseconds = static_cast<double>(int32BufferSize) / (sampleRate * 4.0) * 1000.0;
    // two decimals, halves to even (the default rounding mode)
    const double rounded = std::nearbyint(milliseconds * 100.0) / 100.0;
    return static_cast<qint64>(rounded * TICKS_PER_MILLISECOND);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
