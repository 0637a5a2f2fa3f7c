#pragma once
// Connectivity as the system's network information reports it, with its changes. Where no backend can
// be loaded (a machine without a network manager), or the backend cannot tell, the network counts as
// reachable: requests then fail on their own when it is not.
//
// Made on the main thread, where the network information reports.

#include "Connectivity.h"

namespace Wavoret::Api::Requests {

class NetworkConnectivity : public Connectivity {
    Q_OBJECT

public:
    NetworkConnectivity();

    bool HasInternetAccess() override;

private:
    // What was last reported, so that a change between two kinds of no access is not announced.
    bool reported = true;
};

} // namespace Wavoret::Api::Requests
