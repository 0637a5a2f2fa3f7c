#pragma once
// Base of the events that remove list entries, named by their itemIDs in target.

#include "model/events/XmppBaseEvent.h"

namespace Wavoret::Types::Xmpp::XmppDelete {

class XmppDeleteBaseItemEvent : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppDeleteBaseItemEvent, XmppBaseEvent, "Wavoret.Types.Xmpp.XmppDelete",
        member(list(qint32), target, {}))
};

} // namespace Wavoret::Types::Xmpp::XmppDelete
