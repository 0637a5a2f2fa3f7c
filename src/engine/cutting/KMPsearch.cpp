/*
 * Finds a byte pattern in a block without going back in the block, using a table built once in the
 * constructor.
 */
#include "KMPsearch.h"

#include <algorithm>
#include <cstring>

namespace Wavoret::Common::ShoutCast {

KMPsearch::KMPsearch(QByteArray pattern, std::int32_t blockSize)
    : pattern(std::move(pattern)), m(static_cast<std::int32_t>(this->pattern.size())), n(blockSize), lps(m, 0)
{
    ComputeLPSArray();
}

void KMPsearch::ComputeLPSArray()
{
    std::int32_t length = 0;
    std::int32_t i = 1;
    while (i < m) {
        if (pattern[i] == pattern[length]) {
            lps[i++] = ++length;
        } else if (length != 0) {
            // Falls back to the next shorter prefix and compares the same i again; ABAB gives 0,
            // 0, 1, 2.
            length = lps[length - 1];
        } else {
            lps[i++] = 0;
        }
    }
}

std::int32_t KMPsearch::Search(const QByteArray &block) const
{
    return Search(block.constData(), block.size());
}

std::int32_t KMPsearch::Search(const char *block, std::int64_t length) const
{
    if (m == 0) {
        return -1;
    }
    const auto size = static_cast<std::int32_t>(std::min<std::int64_t>(n, length));
    const char *pat = pattern.constData();
    std::int32_t i = 0;
    std::int32_t j = 0;
    while (i < size) {
        if (j == 0) {
            // Nothing matched yet: jump to the next place where the pattern can begin.
            const void *next = std::memchr(block + i, pat[0], static_cast<size_t>(size - i));
            if (!next) {
                return -1;
            }
            i = static_cast<std::int32_t>(static_cast<const char *>(next) - block);
        }
        if (block[i] == pat[j]) {
            ++i;
            if (++j == m) {
                return i - j;
            }
        } else if (j != 0) {
            // Keeps i and shortens the match. For ABAB in ABAABAB the mismatch at index 3 takes j
            // from 3 to 1 to 0, and the match is found at 3.
            j = lps[j - 1];
        } else {
            ++i;
        }
    }
    return -1;
}

} // namespace Wavoret::Common::ShoutCast
