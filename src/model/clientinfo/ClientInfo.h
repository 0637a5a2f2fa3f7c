/*
 * Gathers what the client reports about itself into one record: plain texts, numbers and flags
 * beside nested records for contact details and system, and a list of devices. It holds data only,
 * and the nested types come from the included headers.
 */
#pragma once
// The description of itself that the client sends the service after every start with a session.

#include "model/clientinfo/ClientDeviceInfo.h"
#include "model/clientinfo/ClientSystemInfo.h"
#include "model/clientinfo/Etail.h"

#include <QVariant>

namespace Wavoret::Types::ClientInfo {

// Etail names both a member and its type, so the type is written with its full namespace to keep
// the two apart.
class ClientInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ClientInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        member(record(Wavoret::Types::ClientInfo::Etail), Etail, {}),
        member(bool, NotifierAutostart, false),
        member(QVariant, StoreID, {}),
        member(record(Wavoret::Types::ClientInfo::ClientSystemInfo), System, {}),
        member(bool, TraySeesClient, false),
        member(QString, affiliateid, {}),
        member(QString, wavoret_kind, {}),
        member(QString, wavoret_version, {}),
        member(records(ClientDeviceInfo), devices, {}),
        member(QString, language, {}),
        member(QString, machine_uuid, {}),
        member(int, partnerid, 0),
        member(int, reason, 0),
        member(QString, user_uuid, {}),
        member(QString, username, {}),
        member(int, view, 0))
};

} // namespace Wavoret::Types::ClientInfo
