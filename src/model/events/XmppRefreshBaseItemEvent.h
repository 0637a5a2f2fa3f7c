#pragma once
// Asks to refresh the area that its resource names.

#include "model/events/XmppBaseEvent.h"

namespace Wavoret::Types::Xmpp::XmppRefresh {

class XmppRefreshBaseItemEvent : public Wavoret::Types::Xmpp::XmppBaseEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppRefreshBaseItemEvent, XmppBaseEvent, "Wavoret.Types.Xmpp.XmppRefresh")
};

} // namespace Wavoret::Types::Xmpp::XmppRefresh
