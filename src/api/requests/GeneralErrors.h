#pragma once
// How the connector reads a failed answer: whether it asks for a new discovery of the servers.

#include "HttpResponse.h"

namespace Wavoret::Api::Requests {

class GeneralErrors {
public:
    // IsOkay only for 200. Rediscovery for any status of 502 and above, and for 401 to 499 when the
    // error record's action is "rediscovery" and ordinary requests are not held back already.
    static void HandleGeneralErrors(HttpResponse &response, bool regularRequestsFreezed);
};

} // namespace Wavoret::Api::Requests
