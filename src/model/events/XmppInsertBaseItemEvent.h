#pragma once
// Base of the events that add list entries.

#include "model/events/XmppBaseEvent.h"

namespace Wavoret::Types::Xmpp::XmppInsert {

class XmppInsertBaseItemEvent : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppInsertBaseItemEvent, XmppBaseEvent, "Wavoret.Types.Xmpp.XmppInsert")
};

} // namespace Wavoret::Types::Xmpp::XmppInsert
