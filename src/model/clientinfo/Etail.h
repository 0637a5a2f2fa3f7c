#pragma once
// The user's contact details in the client information.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo {

class Etail : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(Etail, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        member(QString, EmailAddress, {}),
        member(QString, FirstName, {}),
        member(QString, LastName, {}))
};

} // namespace Wavoret::Types::ClientInfo
