#pragma once
// Base of the events that replace list entries.

#include "model/events/XmppBaseEvent.h"

namespace Wavoret::Types::Xmpp::XmppReplace {

class XmppReplaceBaseItemEvent : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppReplaceBaseItemEvent, XmppBaseEvent, "Wavoret.Types.Xmpp.XmppReplace")
};

} // namespace Wavoret::Types::Xmpp::XmppReplace
