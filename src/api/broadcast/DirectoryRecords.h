#pragma once
// The session records and the request record that the directory requests are given.

#include "model/requests/CommonParameters.h"
#include "model/session/DiscoveredServersModel.h"
#include "model/session/GeoDataModel.h"
#include "model/session/SessionDataModel.h"

#include <memory>

namespace Wavoret::Api::Broadcast {

using Servers = std::shared_ptr<Types::Session::DiscoveredServersModel>;
using Session = std::shared_ptr<Types::Session::SessionDataModel>;
using Geo = std::shared_ptr<Types::Session::GeoDataModel>;
using Parameters = std::shared_ptr<Types::Requests::CommonParameters>;

} // namespace Wavoret::Api::Broadcast
