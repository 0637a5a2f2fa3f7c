#pragma once
// Removes favourite lists of the user, named by their itemIDs.

#include "model/events/XmppDeleteBaseItemEvent.h"

namespace Wavoret::Types::Xmpp::XmppDelete {

class XmppDeleteFavListItemEvent : public Wavoret::Types::Xmpp::XmppDelete::XmppDeleteBaseItemEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppDeleteFavListItemEvent, XmppDeleteBaseItemEvent, "Wavoret.Types.Xmpp.XmppDelete")
};

} // namespace Wavoret::Types::Xmpp::XmppDelete
