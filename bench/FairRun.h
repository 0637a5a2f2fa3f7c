#pragma once
// How the like-with-like benchmarks run: after a warm-up, repeated in random interleaved order, each
// reported by its median and minimum (and spread), with the load average before and after and, for
// each named pair, ours over the reference.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Wavoret::Bench {

class FairRun {
public:
    struct Pair {
        std::string ours;
        std::string reference;
        std::string task; // what both sides do, printed with the ratio
    };

    // Apply to every benchmark of such a program: real time, and the minimum beside the median.
    static void Setup(benchmark::internal::Benchmark *benchmark);

    // Runs the registered benchmarks; the command line may override the repetitions and the rest.
    static int Main(int argc, char **argv, const std::vector<Pair> &pairs);
};

} // namespace Wavoret::Bench
