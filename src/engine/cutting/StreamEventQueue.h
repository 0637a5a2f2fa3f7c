#pragma once
// The track events of one stream waiting for the ring: the songs seen beginning, the boundaries
// (a track end paired by revision with the following track begin) and the realignments, and which
// of them the ring already holds. Filled on the event channel's thread, read on the pack path.

#include "CutObject.h"

#include "engine/box/StreamInfoBox.h"

#include "api/xmpp/XmppManager.h"
#include "model/events/XmppBeginEndEventsPool.h"
#include "model/events/XmppTrackRealignmentEvent.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Wavoret::Controller::Stream::Streaming {

class StreamEventQueue {
public:
    using EventsPool = std::shared_ptr<Types::Xmpp::XmppBeginEndEventsPool>;
    using BeginEvent = std::shared_ptr<Types::Xmpp::XmppTrackBeginEvent>;
    using EndEvent = std::shared_ptr<Types::Xmpp::XmppTrackEndEvent>;
    using RealignmentEvent = std::shared_ptr<Types::Xmpp::XmppTrackRealignmentEvent>;

    explicit StreamEventQueue(const StreamInfoBox &infoBox) : infoBox(infoBox) {}

    // Queues the events of one message at once, so that a check never finds a boundary whose track
    // end has come without the track begin that travels with it. The count of track ends queued.
    int PutMessage(const Api::Events::StreamEvents &events);
    void PutBeginXmppEvent(const BeginEvent &event);
    void PutEndXmppEvent(const EndEvent &event);
    void PutRealignmentXmppEvent(const RealignmentEvent &event);

    std::optional<Common::ShoutCast::CutObject> FindCutObject(const QString &songID) const;

    bool CheckForEndBeginActions();
    bool CheckForRealignmentActions();
    EventsPool ItemForBeginEndAction() const;
    RealignmentEvent RealignmentXmppItem() const;

    void Clear();

private:
    void PutBegin(const BeginEvent &event);
    void PutEnd(const EndEvent &event);
    // The first pair of that revision still waiting for its track end.
    EventsPool GetBeginEventByRevision(int revision) const;
    EventsPool GetEndEventByRevision(int revision) const;
    // Where the end of a realigned song will be at the latest, as far as the queue can tell.
    std::int64_t ExpectedEndOf(const RealignmentEvent &event) const;

    const StreamInfoBox &infoBox;
    mutable std::mutex lockObject;
    QList<Common::ShoutCast::CutObject> cutObjects;
    QList<RealignmentEvent> xmppRealignmentEventsList;
    QList<EventsPool> xmppBeginEndPoolEventsList;
    EventsPool itemForBeginEndAction;
    RealignmentEvent xmppRealignmentItem;
};

} // namespace Wavoret::Controller::Stream::Streaming
