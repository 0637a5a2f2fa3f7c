#pragma once
// Bit-field and byte-pattern helpers for reading frame headers.

#include <QByteArray>

#include <cstdint>

namespace Wavoret::Common::ShoutCast {

class BitTools {
public:
    static constexpr int ByteSize = 8;

    // Bits firstBit .. firstBit + maskSize - 1 of data as one big-endian bit string, right-aligned.
    // Throws std::invalid_argument on a null or too small array or a field outside it.
    static std::int32_t MaskBits(const QByteArray &data, int firstBit, int maskSize);

    // First index where pattern matches data under mask, or -1. A byte that breaks a partial
    // match is not tried again as a new start. Throws std::out_of_range for a bad startIndex.
    static int FindBitPattern(const QByteArray &data, const QByteArray &pattern, const QByteArray &mask,
                              int startIndex);
};

} // namespace Wavoret::Common::ShoutCast
