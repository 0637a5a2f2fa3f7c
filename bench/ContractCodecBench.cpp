// The contract codec on a large list answer: 5,000 label entries (about 2 MB) read into records,
// against RapidJSON's own DOM parse of the same text, and written back. Target: reading into records
// takes at most twice the DOM parse.

#include "model/base/BroadcastLabelItem.h"
#include "model/contracts/Codec.h"

#include <rapidjson/document.h>

#include <benchmark/benchmark.h>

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

void BM_ReadIntoRecords(benchmark::State &state)
{
    const QByteArray &text = Text();
    for (auto _ : state) {
        auto read = Contracts::ReadElements<BroadcastLabelItem>(text);
        if (read.error || read.elements.size() != kEntries)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["text_bytes"] = double(text.size());
}

void BM_RapidJsonDomParse(benchmark::State &state)
{
    const QByteArray &text = Text();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.constData(), size_t(text.size()));
        if (document.HasParseError())
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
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

} // namespace

BENCHMARK(BM_ReadIntoRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
