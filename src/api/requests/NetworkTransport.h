#pragma once
// The real wire: Qt's network access on the main thread, TLS verification always on. One manager is
// kept for the process, so that requests do not each start and stop a network thread on the user
// interface thread and can reuse the open connection to the server.

#include "HttpTransport.h"

namespace Wavoret::Api::Requests {

class NetworkTransport : public HttpTransport {
public:
    NetworkTransport();

    QCoro::Task<std::optional<TransportAnswer>> Send(OutgoingRequest request) override;
};

} // namespace Wavoret::Api::Requests
