#pragma once
// Where a song of a station begins, as the service announces it.

#include "model/events/XmppEndBeginBase.h"
#include "model/events/XmppPosition.h"

namespace Wavoret::Types::Xmpp {

class XmppTrackBeginEvent : public Wavoret::Types::Xmpp::XmppEndBeginBase {
    Q_OBJECT
    WAVORET_RECORD(XmppTrackBeginEvent, XmppEndBeginBase, "Wavoret.Types.Xmpp",
        member(record(Wavoret::Types::Xmpp::XmppPosition), positionBegin, {}))
};

} // namespace Wavoret::Types::Xmpp
