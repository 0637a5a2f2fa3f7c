#pragma once
// What /proc tells of a process and of the machine, for the load harnesses: CPU seconds (whole
// process and per thread), memory (resident, proportional and unique set), context switches, the
// load average and how busy each core was between two readings.

#include <QString>

#include <map>
#include <vector>

namespace Wavoret::Bench {

class ProcessFigures {
public:
    struct Memory {
        long long residentKib = 0;
        long long proportionalKib = 0;
        long long uniqueKib = 0;  // pages of this process alone: what one more such process adds
    };

    // pid 0: this process.
    static double CpuSeconds(long long pid = 0);
    // user + system seconds of each thread of this process, by thread id
    static std::map<long long, double> ThreadCpuSeconds();
    static QString ThreadName(long long tid);
    static Memory MemoryOf(long long pid = 0);
    // How often its threads went to sleep and were woken (or were put aside), all threads together.
    static long long ContextSwitches(long long pid = 0);
    // "1.23 0.98 0.75": the 1, 5 and 15 minute load averages
    static QString LoadAverage();
    // Busy and total clock ticks of every core, to compare two readings with BusiestCore().
    static std::vector<std::pair<long long, long long>> CoreTicks();
    // The busiest core's share (0..1) between two readings.
    static double BusiestCore(const std::vector<std::pair<long long, long long>> &before,
                              const std::vector<std::pair<long long, long long>> &after);
};

} // namespace Wavoret::Bench
