#pragma once
// The final begin and end of a song, at which it is cut out of the ring. Derives from the event base
// directly, with its own copies of the members it shares with the begin and end events.

#include "model/events/XmppBaseEvent.h"
#include "model/events/XmppPosition.h"
#include "model/media/MediaTrackTags.h"

namespace Wavoret::Types::Xmpp {

class XmppTrackRealignmentEvent : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppTrackRealignmentEvent, XmppBaseEvent, "Wavoret.Types.Xmpp",
        member(QString, command, {}),
        member(QString, cutQuality, {}),
        member(QString, fingerprintQuality, {}),
        member(int, keep, 0),
        member(bool, maybeIncomplete, false),
        member(record(Wavoret::Types::Xmpp::XmppPosition), positionBegin, {}),
        member(record(Wavoret::Types::Xmpp::XmppPosition), positionEnd, {}),
        member(QString, silenceQuality, {}),
        member(QString, songID, {}),
        member(QString, streamUID, {}),
        member(QString, trackOccurrenceUID, {}),
        member(record(Wavoret::Types::Media::MediaTrackTags), trackTags, {}))
};

} // namespace Wavoret::Types::Xmpp
