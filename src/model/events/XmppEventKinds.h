#pragma once
// Which record a server event becomes, by the name of its kind in the message's "TYPES" table and,
// for list events, by its functionality; the event parser reads the event with the kind's reader and
// stamps the kind's EventType on it.

#include "model/contracts/Codec.h"
#include "model/events/XmppBaseEvent.h"

#include <QStringView>

#include <string_view>

namespace Wavoret::Types::Xmpp {

struct XmppEventKind {
    std::string_view kind;
    std::string_view functionality; // empty for any
    std::string_view contract;      // the record's class
    Common::XmppEventType eventType;
    Contracts::ReadResult<std::shared_ptr<XmppBaseEvent>> (*read)(QByteArrayView json);
};

// Null for a kind that gives no record, or a list event of another functionality.
const XmppEventKind *FindXmppEventKind(QStringView kind, QStringView functionality);

} // namespace Wavoret::Types::Xmpp
