// The contract codec on a large list answer: 5,000 label entries (about 2.5 MB) read into records,
// against RapidJSON's DOM parse of the same text with the flags the codec's reader uses (in place on
// a copy of the text, numbers kept as text), and written back. Target: reading into records takes
// at most twice that parse. Each read is timed with and without the release of its result.

#include "FairRun.h"

#include "model/base/BroadcastLabelItem.h"
#include "model/contracts/Codec.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>

using namespace Wavoret;
using Types::Base::BroadcastLabelItem;

namespace {

constexpr int kEntries = 5000;

Model::RecordList<BroadcastLabelItem> MakeEntries()
{
    auto entries = Model::NewRecordList<BroadcastLabelItem>();
    for (int i = 0; i < kEntries; ++i) {
        auto entry = std::make_shared<BroadcastLabelItem>();
        const QString n = QString::number(i);
        entry->set_BroadcastGroupType(Common::BroadcastType::RADIO);
        entry->set_ItemType(Common::ItemType::BROADCAST_LABEL);
        entry->set_IsFavorite(i % 2);
        entry->set_isPinned(0);
        entry->set_TYPE(QStringLiteral("jData.broadcast.Label"));
        entry->set_groupID(i / 50);
        entry->set_itemID(100000 + i);
        entry->set_itemPositionInArray(Common::ItemPositionInArray::MIDDLE);
        entry->set_navigationURL(QStringLiteral("broadcast/radio/genre/") + n);
        entry->set_text(QStringLiteral("Genre ") + n);
        entry->set_UID(QStringLiteral("g") + n);
        entry->set_color(QStringLiteral("#FF396E00"));
        entry->set_count(i * 7);
        entry->set_h(128);
        entry->set_w(128);
        entry->set_logo(QStringLiteral("/img/g/") + n + QStringLiteral(".png"));
        entry->set_navigationTargetType(QStringLiteral("jData.broadcast.radio.SimpleListView"));
        entries->append(entry);
    }
    return entries;
}

const Model::RecordList<BroadcastLabelItem> &Entries()
{
    static const auto entries = MakeEntries();
    return entries;
}

const QByteArray &Text()
{
    static const QByteArray text = *Contracts::WriteValue(Entries());
    return text;
}

// One read per iteration. With the argument 0 the release of the previous result is left out of
// the timing, on both sides: reading is timed, not dropping the records.
template <class Read>
void Reading(benchmark::State &state, Read read)
{
    std::optional<decltype(read())> result;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            result.reset();
            state.ResumeTiming();
        }
        result.emplace(read());
        benchmark::DoNotOptimize(*result);
    }
    state.SetBytesProcessed(state.iterations() * Text().size());
}

void BM_ReadIntoRecords(benchmark::State &state)
{
    Reading(state, [&state] {
        auto read = Contracts::ReadElements<BroadcastLabelItem>(Text());
        if (read.error || read.elements.size() != kEntries)
            state.SkipWithError("read failed");
        return read;
    });
    state.counters["text_bytes"] = double(Text().size());
}

void BM_RapidJsonInsituParse(benchmark::State &state)
{
    std::string copy;
    Reading(state, [&state, &copy] {
        // the copy that parsing in place needs, as the codec makes it
        copy.assign(Text().constData(), size_t(Text().size()));
        rapidjson::Document document;
        document.ParseInsitu<rapidjson::kParseNumbersAsStringsFlag>(copy.data());
        if (document.HasParseError())
            state.SkipWithError("parse failed");
        return document;
    });
}

void BM_WriteRecords(benchmark::State &state)
{
    const auto &entries = Entries();
    qint64 bytes = 0;
    for (auto _ : state) {
        auto text = Contracts::WriteValue(entries);
        bytes += text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(bytes);
    state.counters["entries/s"] =
        benchmark::Counter(double(state.iterations()) * kEntries, benchmark::Counter::kIsRate);
}

void ReadSetup(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("release_timed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    Wavoret::Bench::FairRun::Setup(benchmark);
}

} // namespace

BENCHMARK(BM_ReadIntoRecords)->Apply(ReadSetup);
BENCHMARK(BM_RapidJsonInsituParse)->Apply(ReadSetup);
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);

int main(int argc, char **argv)
{
    return Wavoret::Bench::FairRun::Main(
        argc, argv,
        {{"BM_ReadIntoRecords/release_timed:0", "BM_RapidJsonInsituParse/release_timed:0",
          "the same text, the same flags; reading alone"},
         {"BM_ReadIntoRecords/release_timed:1", "BM_RapidJsonInsituParse/release_timed:1",
          "reading and releasing the result"}});
}
