/*
 * Runs registered Google Benchmark programs under shared defaults and sets paired results against
 * each other. Main puts its flags ahead of the caller's, then hands a PairReporter to the library.
 * During the run the reporter stores the aggregates in seconds, and at the end it prints one ratio
 * line per pair. Both sides of a pair need Setup, because the ratio looks up the "min" statistic
 * that Setup registers.
 */
#include "FairRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include <unistd.h>

namespace Wavoret::Bench {

namespace {

double Minimum(const std::vector<double> &values)
{
    // The list must not be empty, since the end iterator would be dereferenced; the library passes
    // one value per repetition.
    return *std::min_element(values.begin(), values.end());
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The console's table, and each benchmark's median and minimum kept for the ratios.
class PairReporter : public benchmark::ConsoleReporter {
public:
    explicit PairReporter(const std::vector<FairRun::Pair> &pairs)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None), pairs(pairs)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && !run.error_occurred) {
                // The adjusted time is in the benchmark's own unit, so 2.5 with a multiplier of
                // 1000 for milliseconds becomes 0.0025 s. Pairs with different units stay
                // comparable.
                const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                const std::string &args = run.run_name.args;
                // The key leaves out suffixes such as "/real_time", so a pair is named by function
                // and arguments alone, as in "BM_ReadIntoRecords/release_timed:0".
                figures[run.run_name.function_name + (args.empty() ? "" : "/" + args)][run.aggregate_name] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        for (const FairRun::Pair &pair : pairs) {
            const auto ours = figures.find(pair.ours);
            const auto reference = figures.find(pair.reference);
            // A side left out by a filter or ended by an error has no figures, and its pair is
            // passed over.
            if (ours == figures.end() || reference == figures.end()) {
                continue;
            }
            GetOutputStream() << pair.ours << " / " << pair.reference << " (" << pair.task << "): median "
                              << Ratio(ours->second, reference->second, "median") << ", minimum "
                              << Ratio(ours->second, reference->second, "min") << "\n";
        }
        GetOutputStream() << "Load average after: " << LoadAverage() << "\n";
    }

private:
    static std::string Ratio(const std::map<std::string, double> &ours, const std::map<std::string, double> &reference,
                             const std::string &statistic)
    {
        char text[32];
        // 0.003 s over 0.002 s prints 1.50; below 1 ours is the faster.
        std::snprintf(text, sizeof text, "%.2f", ours.at(statistic) / reference.at(statistic));
        return text;
    }

    // Held by reference, so the list must outlive the reporter.
    const std::vector<FairRun::Pair> &pairs;
    std::map<std::string, std::map<std::string, double>> figures;
};

} // namespace

void FairRun::Setup(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ComputeStatistics("min", &Minimum)->UseRealTime();
}

int FairRun::Main(int argc, char **argv, const std::vector<Pair> &pairs)
{
    // The defaults come first: a flag given on the command line wins over them.
    std::vector<char *> arguments{argv[0]};
    // Many short repetitions: load from other work then falls on both sides of a pair alike.
    static char repetitions[] = "--benchmark_repetitions=20";
    static char minTime[] = "--benchmark_min_time=0.1";
    static char warmUp[] = "--benchmark_min_warmup_time=0.2";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), {repetitions, minTime, warmUp, interleaving, aggregates});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    // Initialize takes out the flags it knows and lowers count; whatever remains is reported as
    // unrecognized and ends the program with 1.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    std::printf("Load average before: %s\n", LoadAverage().c_str());
    PairReporter reporter(pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace Wavoret::Bench
