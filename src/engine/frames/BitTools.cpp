/*
 * Reads bit fields and searches for masked byte patterns in a byte array. Both functions check
 * their arguments first and keep no state.
 */
#include "BitTools.h"

#include <stdexcept>

namespace Wavoret::Common::ShoutCast {

std::int32_t BitTools::MaskBits(const QByteArray &data, int firstBit, int maskSize)
{
    if (data.isNull()) {
        throw std::invalid_argument("data");
    }
    if (data.isEmpty() || firstBit < 0 || maskSize < 1) {
        throw std::invalid_argument("data array, firstBit, or maskSize are too small");
    }
    // Widened to 64 bits so that the sum cannot overflow.
    if (static_cast<qint64>(firstBit) + maskSize > static_cast<qint64>(data.size()) * ByteSize) {
        throw std::invalid_argument("Attempting to mask outside of the data array");
    }
    if (maskSize > 32) {
        throw std::invalid_argument("maskSize is larger than an integer");
    }
    const int first = firstBit / ByteSize;
    const int last = (firstBit + maskSize - 1) / ByteSize;
    // A 32-bit field that does not start on a byte boundary touches five bytes, which needs the
    // wider type.
    std::uint64_t value = 0;
    for (int i = first; i <= last; ++i) {
        value = (value << ByteSize) | static_cast<std::uint8_t>(data[i]);
    }
    // For firstBit 30 and maskSize 13, bytes 3 to 5 are read and the lowest 5 bits lie behind the
    // field, as 48 - 13 - 30 = 5.
    const int unusedLowBits = ((last + 1) * ByteSize - maskSize - firstBit) % ByteSize;
    value >>= unusedLowBits;
    // A 32-bit field keeps all its bits, so one with its top bit set comes back negative.
    const std::uint64_t keep = maskSize == 32 ? 0xFFFFFFFFull : ((1ull << maskSize) - 1);
    return static_cast<std::int32_t>(value & keep);
}

int BitTools::FindBitPattern(const QByteArray &data, const QByteArray &pattern, const QByteArray &mask,
                             int startIndex)
{
    if (data.isNull()) {
        throw std::invalid_argument("data");
    }
    if (pattern.isNull()) {
        throw std::invalid_argument("pattern");
    }
    if (mask.isNull()) {
        throw std::invalid_argument("mask");
    }
    // Comes before the check of startIndex, so data shorter than the pattern gives -1 even with a
    // bad index.
    if (pattern.isEmpty() || data.isEmpty() || data.size() < pattern.size() || mask.size() != pattern.size()) {
        return -1;
    }
    if (startIndex < 0 || startIndex >= data.size()) {
        throw std::out_of_range("Start index must be in the range [0,data.Length-1]");
    }
    qsizetype k = 0;
    for (qsizetype i = startIndex; i < data.size(); ++i) {
        if ((static_cast<std::uint8_t>(data[i]) & static_cast<std::uint8_t>(mask[k])) == static_cast<std::uint8_t>(pattern[k])) {
            ++k;
        } else {
            k = 0;
        }
        if (k == pattern.size()) {
            // i is on the last matched byte: for FF 12 FF F1 and the two-byte sync the match ends
            // at 3 and 2 is returned.
            return static_cast<int>(i + 1 - pattern.size());
        }
    }
    return -1;
}

} // namespace Wavoret::Common::ShoutCast
