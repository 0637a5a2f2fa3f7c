#pragma once
// The end event of one song and the begin event of the next, paired by the revision of their message.

#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"

namespace Wavoret::Types::Xmpp {

class XmppBeginEndEventsPool : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(XmppBeginEndEventsPool, Wavoret::Model::Record, "Wavoret.Types.Xmpp",
        member(record(Wavoret::Types::Xmpp::XmppTrackBeginEvent), beginEvent, {}),
        member(record(Wavoret::Types::Xmpp::XmppTrackEndEvent), endEvent, {}))
};

} // namespace Wavoret::Types::Xmpp
