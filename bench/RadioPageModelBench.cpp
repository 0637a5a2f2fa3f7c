// From a radio list answer of 2,000 stations (the service's text, about 1.5 MB) to what the radio page
// binds to: the codec's read of the text into an answer, as the api makes it, alone; and the same read
// followed by the radio navigation's processing of the answer into its page state, with the station
// tiles grouped into the tile grid's source, while the radio page is in front. The view models are a
// root view model's, as the navigation module makes them. After a warm-up, repetitions of the two run
// interleaved; each reports its median and minimum, and the ratios (read and page state / read alone)
// are printed at the end. Settings go to a throw-away home.

#include "StationListText.h"
#include "ThrowAwayHome.h"

#include "api/broadcast/BroadcastFactory.h"
#include "model/base/BroadcastListView.h"
#include "modules/model/ActivePageKeeper.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

using namespace Wavoret;
using Shared::ViewModel::RadioNavigationViewModel;
using Types::Base::BroadcastAnswer;

namespace {

constexpr int STATIONS = 2000;
constexpr int WARM_UP_ROUNDS = 3;
// As discovery names the service: host and port.
const QString SERVER = QStringLiteral("127.0.0.1:8080");
const QString RADIO = QStringLiteral("radio");

const QString &Text()
{
    static const QString text = Bench::StationListText::Make(STATIONS);
    return text;
}

std::shared_ptr<BroadcastAnswer> Read()
{
    return Api::Broadcast::BroadcastFactory().GetBroadcastAnswer(Text(), SERVER, false, false);
}

bool HoldsAllStations(const BroadcastAnswer &answer)
{
    const auto &list = answer.BroadcastListViewAnswer();
    return list && list->Data() && list->Data()->size() == STATIONS;
}

// The radio navigation of the root view model that main makes.
RadioNavigationViewModel *radio = nullptr;

bool ReadIntoPageState()
{
    const auto result = radio->ResponseProcessing(Read(), false, RADIO);
    const auto &groups = radio->BroadcastPageState()->ServerItemsCollectionViewSource();
    return result && HoldsAllStations(*result->Answer) && groups->HasSource() && groups->rowCount() > 0;
}

void BM_ReadAlone(benchmark::State &state)
{
    for (auto _ : state) {
        auto answer = Read();
        if (!HoldsAllStations(*answer))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(answer);
    }
    state.counters["text_bytes"] = double(Text().toUtf8().size());
}

void BM_ReadIntoPageState(benchmark::State &state)
{
    for (auto _ : state) {
        if (!ReadIntoPageState())
            state.SkipWithError("no grouped source");
    }
}

double Minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// The console's report (in colour on a terminal), keeping the median and minimum of each benchmark
// for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate)
                figures[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        const auto read = figures.find("BM_ReadAlone");
        const auto ours = figures.find("BM_ReadIntoPageState");
        if (read == figures.end() || ours == figures.end())
            return;
        for (const char *figure : {"median", "min"}) {
            const double alone = read->second.count(figure) ? read->second.at(figure) : 0;
            const double whole = ours->second.count(figure) ? ours->second.at(figure) : 0;
            if (alone > 0)
                std::printf("ratio of the %s times (read and page state / read alone): %.2f\n", figure, whole / alone);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> figures;
};

} // namespace

BENCHMARK(BM_ReadAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Minimum);
BENCHMARK(BM_ReadIntoPageState)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Minimum);

int main(int argc, char **argv)
{
    const Bench::ThrowAwayHome home;
    QCoreApplication application(argc, argv);

    // Defaults that the command line may override (later flags win): many short repetitions in a
    // random order, so that a slow spell of the machine falls on both alike.
    std::vector<char *> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=40";
    char minTime[] = "--benchmark_min_time=0.1";
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), {repetitions, minTime, interleaved, aggregatesOnly});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    Shared::ViewModel::WavoretViewModel root;
    root.NavigationController()->ActivateModule(root);
    radio = root.NavigationController()->RadioNavigation().get();
    Shared::Model::ActivePageKeeper::Instance().set_ActivePage(Common::FrameName::RADIO);

    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        if (!HoldsAllStations(*Read()) || !ReadIntoPageState()) {
            std::fprintf(stderr, "radio page model: the answer did not reach the page state\n");
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
