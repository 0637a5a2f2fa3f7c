#pragma once
// The favourite lists that replace the user's current ones.

#include "model/events/XmppReplaceBaseItemEvent.h"
#include "model/favlists/FavoritesFavlist.h"

namespace Wavoret::Types::Xmpp::XmppReplace {

class XmppReplaceFavListItemEvent : public Wavoret::Types::Xmpp::XmppReplace::XmppReplaceBaseItemEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppReplaceFavListItemEvent, XmppReplaceBaseItemEvent, "Wavoret.Types.Xmpp.XmppReplace",
        member(records(Favlists::FavoritesFavlist), data, {}))
};

} // namespace Wavoret::Types::Xmpp::XmppReplace
