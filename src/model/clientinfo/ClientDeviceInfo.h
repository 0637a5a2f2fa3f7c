#pragma once
// One device in the client information's device list.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo {

class ClientDeviceInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ClientDeviceInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        member(QString, OS, {}),
        member(QString, Vendor, {}),
        member(QString, devicename, {}))
};

} // namespace Wavoret::Types::ClientInfo
