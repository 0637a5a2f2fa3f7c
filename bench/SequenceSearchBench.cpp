// The characteristic-sequence search over a 30-minute ring of a 128 kbit/s stream (28.8 MB): the
// Knuth-Morris-Pratt search block by block, one metadata interval per block with the blocks
// overlapping by the sequence's length as the song cutter reads the ring, against glibc memmem over
// the same bytes. The sequence lies at the ring's end, so both scan all of it.

#include "engine/cutting/KMPsearch.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>

#include <cstring>

namespace {

constexpr qsizetype RING_LENGTH = 1800 * 16000;
constexpr qsizetype META_INT = 16000;
constexpr qsizetype SEQUENCE = 64;

struct Ring {
    QByteArray bytes;
    QByteArray sequence;
};

const Ring &TheRing()
{
    static const Ring ring = [] {
        Ring r;
        r.bytes.resize(RING_LENGTH);
        QRandomGenerator generator(2024);
        generator.fillRange(reinterpret_cast<quint32 *>(r.bytes.data()), RING_LENGTH / 4);
        r.sequence = r.bytes.right(SEQUENCE);
        return r;
    }();
    return ring;
}

void SearchWithKmpBlocks(benchmark::State &state)
{
    const Ring &ring = TheRing();
    const Wavoret::Common::ShoutCast::KMPsearch search(ring.sequence, META_INT);
    for (auto _ : state) {
        qint64 found = -1;
        for (qsizetype at = 0; at < RING_LENGTH; at += META_INT - SEQUENCE) {
            const qint32 index = search.Search(ring.bytes.constData() + at, std::min(META_INT, RING_LENGTH - at));
            if (index >= 0) {
                found = at + index;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        if (found != RING_LENGTH - SEQUENCE) {
            state.SkipWithError("the sequence was not found at the ring's end");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RING_LENGTH);
}

void SearchWithMemmem(benchmark::State &state)
{
    const Ring &ring = TheRing();
    for (auto _ : state) {
        const void *found = memmem(ring.bytes.constData(), RING_LENGTH, ring.sequence.constData(), SEQUENCE);
        benchmark::DoNotOptimize(found);
        if (static_cast<const char *>(found) - ring.bytes.constData() != RING_LENGTH - SEQUENCE) {
            state.SkipWithError("the sequence was not found at the ring's end");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RING_LENGTH);
}

} // namespace

BENCHMARK(SearchWithKmpBlocks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchWithMemmem)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
