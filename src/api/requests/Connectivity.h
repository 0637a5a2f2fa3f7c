#pragma once
// Whether the device has internet access right now. Tests put a fake in its place.

namespace Wavoret::Api::Requests {

class Connectivity {
public:
    virtual ~Connectivity() = default;
    virtual bool HasInternetAccess() = 0;
};

} // namespace Wavoret::Api::Requests
