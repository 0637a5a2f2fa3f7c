#pragma once
// Base of the track begin and end events, which open and complete a song's cut record under its songID.

#include "model/events/XmppBaseEvent.h"
#include "model/media/MediaTrackTags.h"

namespace Wavoret::Types::Xmpp {

class XmppEndBeginBase : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppEndBeginBase, XmppBaseEvent, "Wavoret.Types.Xmpp",
        member(QString, command, {}),
        member(int, fingerprintCutting, 0),
        member(int, silenceDetection, 0),
        member(QString, songID, {}),
        member(QString, status, {}),
        member(QString, streamUID, {}),
        member(QString, tagstring, {}),
        member(QString, trackOccurrenceUID, {}),
        member(record(Wavoret::Types::Media::MediaTrackTags), trackTags, {}))
};

} // namespace Wavoret::Types::Xmpp
