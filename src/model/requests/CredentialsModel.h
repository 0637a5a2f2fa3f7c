#pragma once
// A user name with its password, held together. Never on the wire.

#include "model/Record.h"

namespace Wavoret::Types::Requests {

class CredentialsModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(CredentialsModel, Wavoret::Model::Record, "Wavoret.Types.Requests",
        member(QString, username, {}),
        member(QString, password, {}))
};

} // namespace Wavoret::Types::Requests
