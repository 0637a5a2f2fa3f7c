#pragma once
// Whether the device has internet access right now, and when that changes. Tests put a fake in its place.

#include <QObject>

namespace Wavoret::Api::Requests {

class Connectivity : public QObject {
    Q_OBJECT

public:
    virtual bool HasInternetAccess() = 0;

Q_SIGNALS:
    // When access comes or goes; the connector announces it as an internet-status change.
    void InternetAccessChanged(bool hasInternetAccess);
};

} // namespace Wavoret::Api::Requests
