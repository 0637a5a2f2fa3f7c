#pragma once
// Base of every server event that arrives over the event channel. The event parser sets EventType
// after reading, whatever the text held; the XMPP manager hands events out by it.

#include "model/Record.h"
#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Types::Xmpp {

class XmppBaseEvent : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(XmppBaseEvent, Wavoret::Model::Record, "Wavoret.Types.Xmpp",
        member(Common::XmppEventType, EventType, Common::XmppEventType::UNKNOWN_EVENT),
        // the event's number in the message's "TYPES" table, a number unlike the directory's tags
        member(int, TYPE, 0),
        member(QString, functionality, {}),
        member(QString, livingobject, {}),
        member(QString, resource, {}),
        member(int, revision, 0))
};

} // namespace Wavoret::Types::Xmpp
