#pragma once
// The service's servers as the discovery names them; the first one serves every later request.

#include "model/Record.h"

namespace Wavoret::Types::Session {

class DiscoveredServersModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DiscoveredServersModel, Wavoret::Model::Record, "Wavoret.Types.Session",
        // false only for the stand-in of an offline start
        member(bool, isServersReal, true),
        // one empty name, not an empty list, until an answer replaces it
        member(list(QString), server, std::make_shared<QList<QString>>(QList<QString>{QStringLiteral("")})))
};

} // namespace Wavoret::Types::Session
