#pragma once
// Where a song of a station ends; the silence around this point is measured and reported.

#include "model/events/XmppEndBeginBase.h"
#include "model/events/XmppPosition.h"

namespace Wavoret::Types::Xmpp {

class XmppTrackEndEvent : public Wavoret::Types::Xmpp::XmppEndBeginBase {
    Q_OBJECT
    WAVORET_RECORD(XmppTrackEndEvent, XmppEndBeginBase, "Wavoret.Types.Xmpp",
        member(record(Wavoret::Types::Xmpp::XmppPosition), positionEnd, {}))
};

} // namespace Wavoret::Types::Xmpp
