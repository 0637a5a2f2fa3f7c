// The characteristic-sequence search over a 30-minute ring of a 128 kbit/s stream (28.8 MB). Ours:
// the song cutter's own search, reading the ring file block by block (one metadata interval per
// block, the blocks overlapping by the sequence's length), and the same Knuth-Morris-Pratt search
// over the blocks in memory. References over the same bytes in memory: glibc memmem, and memchr for
// a byte the ring does not hold, the floor of any search that looks at every byte. The sequence lies
// at the ring's end, so every search scans all of it.

#include "FairRun.h"

#include "engine/box/StreamInfoBox.h"
#include "engine/box/StreamObjects.h"
#include "engine/cutting/KMPsearch.h"
#include "engine/cutting/RingPositionFinder.h"
#include "engine/cutting/StreamEventQueue.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <mutex>

using namespace Wavoret::Controller::Stream::Streaming;

namespace {

constexpr qsizetype META_INT = 16000;
constexpr qsizetype BYTE_RATE = 16000;
constexpr int RING_MINUTES = 30;
constexpr qsizetype RING_LENGTH = RING_MINUTES * 60 * BYTE_RATE;
constexpr qsizetype SEQUENCE = 64;
constexpr char ABSENT = 0;

struct Ring {
    QTemporaryDir dir;
    QString path;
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
        r.bytes.replace(ABSENT, '\1');
        r.sequence = r.bytes.right(SEQUENCE);
        r.path = r.dir.filePath(QStringLiteral("ring"));
        QFile file(r.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(r.bytes) != RING_LENGTH) {
            r.path.clear();
        }
        return r;
    }();
    return ring;
}

bool FoundAtTheEnd(benchmark::State &state, qint64 found)
{
    if (found != RING_LENGTH - SEQUENCE) {
        state.SkipWithError("the sequence was not found at the ring's end");
        return false;
    }
    return true;
}

std::shared_ptr<Wavoret::Types::Xmpp::XmppPosition> Position(qint64 bytecount, qint64 local, const QByteArray &sequence)
{
    auto position = std::make_shared<Wavoret::Types::Xmpp::XmppPosition>();
    position->set_bytecount(bytecount);
    position->set_bytecountLocal(local);
    position->set_characteristicSequence(QString::fromLatin1(sequence.toBase64()));
    return position;
}

void SearchRingFile(benchmark::State &state)
{
    const Ring &ring = TheRing();
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), QStringLiteral("guid"),
                      QStringLiteral(".mp3"), META_INT, 8 * BYTE_RATE, RING_MINUTES, QStringLiteral("station"), {});
    StreamObjects objects;
    objects.idlingStream = std::make_unique<QFile>(ring.path);
    // as the ring recorder opens it
    if (box.RingParameters().RingLengthInByteCount != RING_LENGTH
        || !objects.idlingStream->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        state.SkipWithError("no ring file");
        return;
    }
    // The song was announced 5 s into the ring, so the search starts at its first byte.
    StreamEventQueue queue(box);
    auto begin = std::make_shared<Wavoret::Types::Xmpp::XmppTrackBeginEvent>();
    begin->set_songID(QStringLiteral("song"));
    begin->set_positionBegin(Position(5 * BYTE_RATE, 0, {}));
    queue.PutBeginXmppEvent(begin);
    auto realignment = std::make_shared<Wavoret::Types::Xmpp::XmppTrackRealignmentEvent>();
    realignment->set_songID(QStringLiteral("song"));
    realignment->set_positionBegin(Position(0, 0, ring.sequence));
    realignment->set_positionEnd(Position(0, RING_LENGTH, {}));
    std::mutex recordLock;
    RingPositionFinder finder(box, objects, recordLock, queue);
    for (auto _ : state) {
        if (!FoundAtTheEnd(state, finder.FindNeededBeginPosition(realignment))) {
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RING_LENGTH);
}

void SearchBlocksInMemory(benchmark::State &state)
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
        if (!FoundAtTheEnd(state, found)) {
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
        if (!FoundAtTheEnd(state, static_cast<const char *>(found) - ring.bytes.constData())) {
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RING_LENGTH);
}

void ScanWithMemchr(benchmark::State &state)
{
    const Ring &ring = TheRing();
    for (auto _ : state) {
        const void *found = std::memchr(ring.bytes.constData(), ABSENT, RING_LENGTH);
        benchmark::DoNotOptimize(found);
        if (found != nullptr) {
            state.SkipWithError("the ring holds the byte looked for");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RING_LENGTH);
}

} // namespace

BENCHMARK(SearchRingFile)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(SearchBlocksInMemory)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(SearchWithMemmem)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);
BENCHMARK(ScanWithMemchr)->Unit(benchmark::kMillisecond)->Apply(Wavoret::Bench::FairRun::Setup);

int main(int argc, char **argv)
{
    // the finder logs what it found on every search
    QLoggingCategory::setFilterRules(QStringLiteral("wavoret.engine.info=false"));
    return Wavoret::Bench::FairRun::Main(argc, argv,
                                         {{"SearchRingFile", "SearchBlocksInMemory", "what reading the file adds"},
                                          {"SearchRingFile", "SearchWithMemmem", "the real path against memmem"},
                                          {"SearchBlocksInMemory", "SearchWithMemmem", "the same bytes in memory"},
                                          {"SearchWithMemmem", "ScanWithMemchr", "memmem over the floor"}});
}
