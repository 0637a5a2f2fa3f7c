#pragma once
// Connectivity that the test switches: Switch also announces the change, as the system's network
// information does; setting online alone changes only what the next request finds.

#include "api/requests/Connectivity.h"

#include <atomic>

namespace Wavoret::Testing {

class SwitchableConnectivity : public Api::Requests::Connectivity {
public:
    bool HasInternetAccess() override { return online; }
    void Switch(bool now)
    {
        online = now;
        Q_EMIT InternetAccessChanged(now);
    }

    std::atomic<bool> online{true};
};

} // namespace Wavoret::Testing
