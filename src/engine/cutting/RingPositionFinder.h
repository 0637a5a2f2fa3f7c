#pragma once
// Finds where a realigned song begins and ends in the ring: by the byte counts of the event, by
// searching its characteristic sequence block by block, or by the announced track begin and end.

#include "StreamEventQueue.h"

#include "engine/box/StreamInfoBox.h"
#include "engine/box/StreamObjects.h"
#include "engine/recording/RecordHelper.h"

#include <QByteArray>

#include <cstdint>
#include <mutex>

namespace Wavoret::Controller::Stream::Streaming {

class RingPositionFinder {
public:
    using RealignmentEvent = StreamEventQueue::RealignmentEvent;

    // How far before the announced begin the characteristic sequence is searched.
    static constexpr int SEARCH_BEFORE_BEGIN_IN_SECONDS = 5;

    RingPositionFinder(const StreamInfoBox &infoBox, StreamObjects &streamObjects, std::mutex &recordLock,
                       const StreamEventQueue &eventQueue)
        : infoBox(infoBox), streamObjects(streamObjects), recordLock(recordLock), eventQueue(eventQueue)
    {
    }

    // Throw when the song's track begin was never seen and the event does not give the position.
    std::int64_t FindNeededBeginPosition(const RealignmentEvent &event);
    std::int64_t FindNeededEndPosition(const RealignmentEvent &event, std::int64_t beginPosition);

private:
    // Fills block from absolute position, wrapping at the ring's length; the count read.
    std::int64_t ReadRingBlock(std::int64_t position, QByteArray &block);

    const StreamInfoBox &infoBox;
    StreamObjects &streamObjects;
    std::mutex &recordLock;
    const StreamEventQueue &eventQueue;
    Common::ShoutCast::RecordHelper recordHelper;
};

} // namespace Wavoret::Controller::Stream::Streaming
