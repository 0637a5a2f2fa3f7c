#pragma once
// Knuth-Morris-Pratt search of one byte pattern in blocks of the ring, block by block.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace Wavoret::Common::ShoutCast {

class KMPsearch {
public:
    KMPsearch(QByteArray pattern, std::int32_t blockSize);

    // The index of the first match in the first N bytes of block (fewer when the block is
    // shorter), or -1. An empty pattern matches nowhere.
    std::int32_t Search(const QByteArray &block) const;
    std::int32_t Search(const char *block, std::int64_t length) const;

    std::int32_t M() const { return m; }
    std::int32_t N() const { return n; }

private:
    void ComputeLPSArray();

    QByteArray pattern;
    std::int32_t m;
    std::int32_t n;
    std::vector<std::int32_t> lps;
};

} // namespace Wavoret::Common::ShoutCast
