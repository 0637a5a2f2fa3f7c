#pragma once
// A position in a station stream that the track events carry: a byte count on the ring's scale, the
// song's length from its begin, or the stream bytes found at the position.

#include "model/Record.h"

namespace Wavoret::Types::Xmpp {

class XmppPosition : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(XmppPosition, Wavoret::Model::Record, "Wavoret.Types.Xmpp",
        member(int, TYPE, 0),
        // 64-bit like every other stream position: a station recorded for more than a day passes 2^31
        // bytes; the JSON number is the same
        member(qint64, bytecount, 0),
        member(qint64, bytecountLocal, 0),
        member(QString, characteristicSequence, {}),
        member(int, sequenceOffset, 0))
};

} // namespace Wavoret::Types::Xmpp
