/*
 * Bundles the location, server and session records with one flag over the whole group.
 */
#pragma once
// The three start-up answers held together.

#include "model/session/DiscoveredServersModel.h"
#include "model/session/GeoDataModel.h"
#include "model/session/SessionDataModel.h"

namespace Wavoret::Types::Session {

// isReal starts true while the three records start empty, so a true flag does not show that they
// are filled.
class InitialDataGroup : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(InitialDataGroup, Wavoret::Model::Record, "Wavoret.Types.Session",
        member(bool, isReal, true),
        member(record(Wavoret::Types::Session::GeoDataModel), GeoData, {}),
        member(record(Wavoret::Types::Session::DiscoveredServersModel), DiscoveredServers, {}),
        member(record(Wavoret::Types::Session::SessionDataModel), SessionData, {}))
};

} // namespace Wavoret::Types::Session
