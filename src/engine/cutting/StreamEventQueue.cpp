/*
 * Collects the track events of one stream and tells when the ring has received enough to act on
 * them. A begin adds a cut object and joins or opens a begin/end pair, its end completes them, and
 * realignments wait in a list of their own. The two Check methods compare the expected ends with
 * CurrentMaxPosition, take the first ready entry out of its list and return true;
 * ItemForBeginEndAction or RealignmentXmppItem then hands it out. One lock guards the lists and
 * both picked items, and PutBegin, PutEnd, the revision lookups and ExpectedEndOf rely on their
 * caller to hold it.
 */
#include "StreamEventQueue.h"

#include "engine/EngineLog.h"

#include "model/enums/ApplicationEnums.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace Wavoret::Controller::Stream::Streaming {

using Common::ShoutCast::CutObject;
using Common::ShoutCast::CutPosition;
using Common::XmppEventType;
using Engine::EngineLog;
using Types::Xmpp::XmppTrackBeginEvent;
using Types::Xmpp::XmppTrackEndEvent;
using Types::Xmpp::XmppTrackRealignmentEvent;

namespace {

const QString LINE = QStringLiteral("=============================================================");

QStringList PositionLines(const CutPosition &position)
{
    return {QStringLiteral("          Bytecount = ") + QString::number(position.Bytecount),
            QStringLiteral("          BytecountLocal = ") + QString::number(position.BytecountLocal),
            QStringLiteral("          CharacteristicSequence = ") + position.CharacteristicSequence};
}

// A missing position counts as 0, the same value that stands for a byte count not given.
std::int64_t BytecountOf(const std::shared_ptr<Types::Xmpp::XmppPosition> &position)
{
    return position ? position->bytecount() : 0;
}

} // namespace

// The lock is held for the whole batch, so a check from elsewhere does not see half of it. The
// result counts the end events of this stream, including one that PutEnd drops because its song is
// unknown.
int StreamEventQueue::PutMessage(const Api::Events::StreamEvents &events)
{
    const QString streamId = infoBox.StreamId();
    int ends = 0;
    std::lock_guard lock(lockObject);
    for (const auto &event : events) {
        if (!event) {
            continue;
        }
        switch (event->EventType()) {
        case XmppEventType::BEGIN_EVENT:
            if (auto begin = std::dynamic_pointer_cast<XmppTrackBeginEvent>(event);
                begin && begin->streamUID() == streamId) {
                PutBegin(begin);
            }
            break;
        case XmppEventType::END_EVENT:
            if (auto end = std::dynamic_pointer_cast<XmppTrackEndEvent>(event); end && end->streamUID() == streamId) {
                PutEnd(end);
                ++ends;
            }
            break;
        case XmppEventType::REALIGNMENT_EVENT:
            if (auto realignment = std::dynamic_pointer_cast<XmppTrackRealignmentEvent>(event);
                realignment && realignment->streamUID() == streamId) {
                xmppRealignmentEventsList.append(realignment);
            }
            break;
        default:
            break;
        }
    }
    return ends;
}

void StreamEventQueue::PutBeginXmppEvent(const BeginEvent &event)
{
    std::lock_guard lock(lockObject);
    PutBegin(event);
}

void StreamEventQueue::PutEndXmppEvent(const EndEvent &event)
{
    std::lock_guard lock(lockObject);
    PutEnd(event);
}

void StreamEventQueue::PutRealignmentXmppEvent(const RealignmentEvent &event)
{
    std::lock_guard lock(lockObject);
    xmppRealignmentEventsList.append(event);
}

void StreamEventQueue::PutBegin(const BeginEvent &event)
{
    cutObjects.append(CutObject{false, event->streamUID(), event->songID(), event->tagstring(),
                                CutPosition::From(event->positionBegin()), {}});
    // An end can be waiting without a begin when its song was known but no open pair had its
    // revision. The begin then completes that pair instead of opening another.
    if (const EventsPool pair = GetEndEventByRevision(event->revision())) {
        pair->set_beginEvent(event);
        return;
    }
    auto pair = std::make_shared<Types::Xmpp::XmppBeginEndEventsPool>();
    pair->set_beginEvent(event);
    xmppBeginEndPoolEventsList.append(pair);
}

void StreamEventQueue::PutEnd(const EndEvent &event)
{
    const auto cut = std::find_if(cutObjects.begin(), cutObjects.end(),
                                  [&](const CutObject &item) { return item.SongID == event->songID(); });
    // An end whose song has no cut object is dropped: it neither completes a cut nor enters the
    // pair list.
    if (cut == cutObjects.end()) {
        return;
    }
    cut->EndPosition = CutPosition::From(event->positionEnd());
    cut->IsCompleted = true;
    QStringList entry{LINE, QStringLiteral("StreamXmppWorker: PutEndBeginXmppEvent(...) : "), QStringLiteral("CutObject:"),
                      QStringLiteral("StreamUID = ") + cut->StreamUID, QStringLiteral("SongID = ") + cut->SongID,
                      QStringLiteral("Tagstring = ") + cut->Tagstring, QStringLiteral("BeginPosition:")};
    entry << PositionLines(cut->BeginPosition) << QStringLiteral("EndPosition:") << PositionLines(cut->EndPosition)
          << LINE;
    EngineLog::Add(QStringLiteral("StreamXmppWorker: PutEndBeginXmppEvent(...) : "), entry.join(QLatin1Char('\n')));
    if (const EventsPool pair = GetBeginEventByRevision(event->revision())) {
        pair->set_endEvent(event);
        return;
    }
    auto pair = std::make_shared<Types::Xmpp::XmppBeginEndEventsPool>();
    pair->set_endEvent(event);
    xmppBeginEndPoolEventsList.append(pair);
}

// Pairs that already have an end are passed over, so a second end of the same revision opens a
// pair of its own rather than replacing the first.
StreamEventQueue::EventsPool StreamEventQueue::GetBeginEventByRevision(int revision) const
{
    for (const auto &pair : xmppBeginEndPoolEventsList) {
        if (pair->beginEvent() && !pair->endEvent() && pair->beginEvent()->revision() == revision) {
            return pair;
        }
    }
    return nullptr;
}

StreamEventQueue::EventsPool StreamEventQueue::GetEndEventByRevision(int revision) const
{
    for (const auto &pair : xmppBeginEndPoolEventsList) {
        if (pair->endEvent() && pair->endEvent()->revision() == revision) {
            return pair;
        }
    }
    return nullptr;
}

// Returns a copy, which stays valid after the lock is released even if the list is cleared. When a
// song was announced twice, the oldest entry is found.
std::optional<CutObject> StreamEventQueue::FindCutObject(const QString &songID) const
{
    std::lock_guard lock(lockObject);
    for (const CutObject &cut : cutObjects) {
        if (cut.SongID == songID) {
            return cut;
        }
    }
    return std::nullopt;
}

bool StreamEventQueue::CheckForEndBeginActions()
{
    std::lock_guard lock(lockObject);
    if (xmppBeginEndPoolEventsList.isEmpty()) {
        return false;
    }
    const std::int64_t max = infoBox.RingParameters().CurrentMaxPosition;
    for (qsizetype i = 0; i < xmppBeginEndPoolEventsList.size(); ++i) {
        const EventsPool &pair = xmppBeginEndPoolEventsList.at(i);
        // The right-hand window must have arrived too: an end at 4000000 with a window of 80000 is
        // ready once the maximum reaches 4080000. Pairs without an end are skipped, so a later
        // pair can be taken before an earlier one.
        if (pair->endEvent()
            && BytecountOf(pair->endEvent()->positionEnd()) + infoBox.SilenceParameters().SearchWindowRightInBytes
                   <= max) {
            // Copied before the removal, because pair refers to the list's own element and is no
            // longer valid after removeAt. The pair may still lack its begin event.
            itemForBeginEndAction = pair;
            xmppBeginEndPoolEventsList.removeAt(i);
            return true;
        }
    }
    itemForBeginEndAction.reset();
    return false;
}

std::int64_t StreamEventQueue::ExpectedEndOf(const RealignmentEvent &event) const
{
    const std::int64_t end = BytecountOf(event->positionEnd());
    if (end != 0) {
        return end;
    }
    // The end follows from the begin, which may still have to be searched: take the announced
    // begin and allow for the silence having moved it by up to the right-hand window.
    std::int64_t begin = BytecountOf(event->positionBegin());
    if (begin == 0) {
        // Walks the list directly, because the caller already holds the lock that FindCutObject
        // would take.
        for (const CutObject &cut : cutObjects) {
            if (cut.SongID == event->songID()) {
                begin = cut.BeginPosition.Bytecount;
                break;
            }
        }
    }
    const std::int64_t local = event->positionEnd() ? event->positionEnd()->bytecountLocal() : 0;
    // With an announced begin of 500000, a local count of 3000000 and a window of 80000, the event
    // waits for 3580000. Without a local count the result is 0, so the event counts as ready at
    // once and the finder falls back to the announced end.
    return local == 0 ? 0 : begin + local + infoBox.SilenceParameters().SearchWindowRightInBytes;
}

bool StreamEventQueue::CheckForRealignmentActions()
{
    std::lock_guard lock(lockObject);
    const std::int64_t max = infoBox.RingParameters().CurrentMaxPosition;
    // The first ready event wins, and one whose end is still to come does not hold up those behind
    // it.
    for (qsizetype i = 0; i < xmppRealignmentEventsList.size(); ++i) {
        const RealignmentEvent &event = xmppRealignmentEventsList.at(i);
        if (ExpectedEndOf(event) <= max) {
            xmppRealignmentItem = event;
            xmppRealignmentEventsList.removeAt(i);
            return true;
        }
    }
    // Nothing is ready, so the item picked by an earlier call is dropped and cannot be taken for a
    // new one.
    xmppRealignmentItem.reset();
    return false;
}

// Returns a shared pointer taken under the lock, so the caller keeps the pair even when a later
// check picks another.
StreamEventQueue::EventsPool StreamEventQueue::ItemForBeginEndAction() const
{
    std::lock_guard lock(lockObject);
    return itemForBeginEndAction;
}

StreamEventQueue::RealignmentEvent StreamEventQueue::RealignmentXmppItem() const
{
    std::lock_guard lock(lockObject);
    return xmppRealignmentItem;
}

// Empties the three lists but leaves the two picked items, so an action already picked can still
// be read.
void StreamEventQueue::Clear()
{
    std::lock_guard lock(lockObject);
    cutObjects.clear();
    xmppBeginEndPoolEventsList.clear();
    xmppRealignmentEventsList.clear();
}

} // namespace Wavoret::Controller::Stream::Streaming
