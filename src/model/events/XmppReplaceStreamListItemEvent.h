#pragma once
// Station entries that replace those shown in the lists of the event's resource.

#include "model/events/XmppReplaceBaseItemEvent.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Types::Xmpp::XmppReplace {

class XmppReplaceStreamListItemEvent : public Wavoret::Types::Xmpp::XmppReplace::XmppReplaceBaseItemEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppReplaceStreamListItemEvent, XmppReplaceBaseItemEvent, "Wavoret.Types.Xmpp.XmppReplace",
        member(records(Radio::BroadcastRadioListItem), data, {}))
};

} // namespace Wavoret::Types::Xmpp::XmppReplace
