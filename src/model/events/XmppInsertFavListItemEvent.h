/*
 * Carries whole favourite-list records in data, whereas the delete event gives only numbers; the
 * kind table picks it for InsertItems with the functionality "favorites".
 */
#pragma once
// New favourite lists of the user.

#include "model/events/XmppInsertBaseItemEvent.h"
#include "model/favlists/FavoritesFavlist.h"

namespace Wavoret::Types::Xmpp::XmppInsert {

class XmppInsertFavListItemEvent : public Wavoret::Types::Xmpp::XmppInsert::XmppInsertBaseItemEvent {
    Q_OBJECT
    WAVORET_RECORD(XmppInsertFavListItemEvent, XmppInsertBaseItemEvent, "Wavoret.Types.Xmpp.XmppInsert",
        member(records(Favlists::FavoritesFavlist), data, {}))
};

} // namespace Wavoret::Types::Xmpp::XmppInsert
