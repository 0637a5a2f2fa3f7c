#pragma once
// One request of the user interface to the service: the modules set what the request needs and the
// request builders read it. Never on the wire.

#include "model/Record.h"
#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Types::Requests {

class CommonParameters : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(CommonParameters, Wavoret::Model::Record, "Wavoret.Types.Requests",
        member(Common::RequestType, RequestType, Common::RequestType::UNKNOWN),
        member(Common::BroadcastType, BroadcastType, Common::BroadcastType::UNKNOWN),
        member(QString, Resource, {}),
        member(Common::HttpRequestSpace, RequestSpace, Common::HttpRequestSpace::REGULAR),
        member(QString, NavigationUrl, {}),
        member(QString, ItemId, {}),
        member(QString, ItemUid, {}),
        member(bool, Extended, false),
        member(QString, NewState, {}),
        member(QString, Name, {}),
        // -1: the refresh sends no tile parameters
        member(int, TileCountDivider, -1),
        member(list(QString), StringItems, Model::NewList<QString>()),
        member(QString, SpawnFromResource, {}),
        member(QString, SpawnToResource, {}))
};

} // namespace Wavoret::Types::Requests
