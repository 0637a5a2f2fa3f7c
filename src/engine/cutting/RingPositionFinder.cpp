/*
 * Turns a realignment event into the byte positions where a song begins and ends in the stream.
 * Both finders try their sources in order: a nonzero byte count in the event, then the event's
 * other data, then the cut object kept by the event queue. The begin has to be found first,
 * because the end may be calculated from it. The search reads the ring under recordLock, since
 * each read moves the position of the shared ring file.
 */
#include "RingPositionFinder.h"

#include "KMPsearch.h"

#include "engine/EngineLog.h"
#include "engine/recording/PositionKeeper.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace Wavoret::Controller::Stream::Streaming {

using Common::ShoutCast::PositionKeeper;
using Engine::EngineLog;

namespace {


void LogFound(const QString &operation, const QString &how, std::int64_t value)
{
    EngineLog::Add(QStringLiteral("StreamXmppWorker: ") + operation + QStringLiteral("(...) : "),
                   QStringList{QStringLiteral("StreamXmppWorker: ") + operation + QStringLiteral("(...) : "), how,
                               QStringLiteral("bytecount = ") + QString::number(value)}
                       .join(QLatin1Char('\n')));
}

} // namespace

std::int64_t RingPositionFinder::ReadRingBlock(std::int64_t position, QByteArray &block)
{
    QFile &ring = *streamObjects.idlingStream;
    const std::int64_t ringLength = infoBox.RingParameters().RingLengthInByteCount;
    const std::int64_t offset = recordHelper.GetPositionAtRing(position, ringLength);
    // A block that crosses the ring's end is read in two parts. With a ring of 1000 bytes, offset
    // 950 and a block of 100, 50 bytes come from the end and 50 from the start of the file.
    const std::int64_t first = std::min<std::int64_t>(block.size(), ringLength - offset);
    if (!ring.seek(offset)) {
        return 0;
    }
    const qint64 read = ring.read(block.data(), first);
    // A short first part ends the read, because joining the ring's start to it would leave a gap
    // in the block.
    if (read < first || first == block.size() || !ring.seek(0)) {
        return std::max<qint64>(read, 0);
    }
    const qint64 rest = ring.read(block.data() + first, block.size() - first);
    return first + std::max<qint64>(rest, 0);
}

std::int64_t RingPositionFinder::FindNeededBeginPosition(const RealignmentEvent &event)
{
    const QString operation = QStringLiteral("FindNeededBeginPosition");
    const auto begin = event->positionBegin();
    // A byte count of 0 means that the position is not given.
    if (begin && begin->bytecount() != 0) {
        LogFound(operation, QStringLiteral("Position was found by 'bytecount' parameter"), begin->bytecount());
        return begin->bytecount();
    }
    const auto cut = eventQueue.FindCutObject(event->songID());
    if (!cut) {
        throw std::runtime_error("the song's track begin was never seen");
    }
    if (!begin || begin->characteristicSequence().isEmpty()) {
        LogFound(operation, QStringLiteral("Position was found by default parameters from xmpp Begin/End position"),
                 cut->BeginPosition.Bytecount);
        return cut->BeginPosition.Bytecount;
    }
    const std::int32_t metaInt = infoBox.MetaInt();
    const Common::ShoutCast::KMPsearch search(QByteArray::fromBase64(begin->characteristicSequence().toLatin1()),
                                              metaInt);
    // Neighbouring blocks overlap by the pattern's length, so a pattern cut by one block's end
    // lies whole in the next.
    const std::int64_t step = std::int64_t{metaInt} - search.M();
    const std::int64_t start =
        std::max<std::int64_t>(0, cut->BeginPosition.Bytecount - std::int64_t{SEARCH_BEFORE_BEGIN_IN_SECONDS} * infoBox.ByteRate());
    // Without an end position the search covers about one metadata interval from its start; with
    // one, the song's length is added.
    const std::int64_t limit = metaInt + (event->positionEnd() ? event->positionEnd()->bytecountLocal() : 0);
    std::int64_t position = cut->BeginPosition.Bytecount;
    // An empty pattern, or one as long as a block, leaves no step to advance by, so the announced
    // begin is returned.
    if (search.M() > 0 && step > 0) {
        std::lock_guard lock(recordLock);
        if (!streamObjects.idlingStream) {
            throw std::runtime_error("no ring");
        }
        // Declared after the lock, so it is destroyed while the lock is still held.
        PositionKeeper keeper(*streamObjects.idlingStream);
        QByteArray block(metaInt, '\0');
        std::int64_t scanned = 0;
        for (std::int64_t k = 1; scanned < limit; ++k) {
            const std::int64_t read = ReadRingBlock(start + scanned, block);
            const std::int32_t index = search.Search(block.constData(), read);
            if (index >= 0) {
                // The index counts from the block, so the blocks' offset is added. With an
                // announced begin of 1000000, 16000 bytes per second, blocks of 16000 and a
                // pattern of 100, the start is 920000 and the step 15900; index 300 in the third
                // block gives 32100 and the position 952100.
                const std::int64_t result = (k - 1) * step + index;
                EngineLog::Add(QStringLiteral("StreamXmppWorker: FindNeededBeginPosition() : Position was found at ")
                               + QString::number(result));
                position = start + result;
                break;
            }
            if (read < metaInt) {
                break; // the ring holds nothing further
            }
            scanned += step;
        }
    }
    LogFound(operation, QStringLiteral("Position was found by 'characteristic' parameter"), position);
    return position;
}

// The event's own end byte count does not depend on beginPosition; its local count is an offset,
// so begin 952100 and local 3000000 give 3952100.
std::int64_t RingPositionFinder::FindNeededEndPosition(const RealignmentEvent &event, std::int64_t beginPosition)
{
    const QString operation = QStringLiteral("FindNeededEndPosition");
    const auto end = event->positionEnd();
    if (end && end->bytecount() != 0) {
        LogFound(operation, QStringLiteral("Position was found by 'bytecount' parameter"), end->bytecount());
        return end->bytecount();
    }
    if (end && end->bytecountLocal() != 0) {
        LogFound(operation,
                 QStringLiteral("Position was found by calculating the sum of 'beginPosition' and "
                                "'PositionEnd.bytecountLocal' parameters"),
                 end->bytecount());
        return beginPosition + end->bytecountLocal();
    }
    const auto cut = eventQueue.FindCutObject(event->songID());
    if (!cut) {
        throw std::runtime_error("the song's track begin was never seen");
    }
    LogFound(operation, QStringLiteral("Position was found by default parameters from xmpp Begin/End position"),
             cut->EndPosition.Bytecount);
    return cut->EndPosition.Bytecount;
}

} // namespace Wavoret::Controller::Stream::Streaming
