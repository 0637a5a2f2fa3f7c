#pragma once
// Connectivity as the system's network information reports it. Where no backend can be loaded (a
// machine without a network manager), or the backend cannot tell, the network counts as reachable:
// requests then fail on their own when it is not.

#include "Connectivity.h"

namespace Wavoret::Api::Requests {

class NetworkConnectivity : public Connectivity {
public:
    bool HasInternetAccess() override;
};

} // namespace Wavoret::Api::Requests
