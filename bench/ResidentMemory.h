#pragma once
// The resident memory of this process (VmRSS of /proc/self/status), for the memory harnesses.

namespace Wavoret::Bench {

class ResidentMemory {
public:
    // In kilobytes; -1 when it cannot be read.
    static long Kilobytes();
};

} // namespace Wavoret::Bench
