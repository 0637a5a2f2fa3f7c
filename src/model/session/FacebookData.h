#pragma once
// The Facebook identity that a session was opened under.

#include "model/Record.h"

namespace Wavoret::Types::Session {

class FacebookData : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(FacebookData, Wavoret::Model::Record, "Wavoret.Types.Session",
        member(QString, name, QStringLiteral("")),
        member(bool, permanent, false),
        member(QString, uid, QStringLiteral("")))
};

} // namespace Wavoret::Types::Session
