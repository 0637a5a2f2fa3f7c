#pragma once
// The events of one server message in the order of its "events" array, as the event parser builds them.

#include "model/events/XmppBaseEvent.h"

namespace Wavoret::Types::Xmpp {

class XmppMessage : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(XmppMessage, Wavoret::Model::Record, "Wavoret.Types.Xmpp",
        member(records(XmppBaseEvent), events, {}))
};

} // namespace Wavoret::Types::Xmpp
