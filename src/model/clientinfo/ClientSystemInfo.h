#pragma once
// The operating system in the client information.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo {

class ClientSystemInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ClientSystemInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        member(QString, Systemname, {}),
        member(QString, Systemversion, {}))
};

} // namespace Wavoret::Types::ClientInfo
