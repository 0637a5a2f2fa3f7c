#pragma once
// The wire under the connector: one prepared request out, the status and body back, or nothing when
// the transfer failed. Tests put a fake in its place.

#include "model/enums/ApplicationEnums.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Wavoret::Api::Requests {

struct OutgoingRequest {
    Common::HttpRequestType method = Common::HttpRequestType::GET;
    QString url;
    // In the order they are sent.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct TransportAnswer {
    qint32 status = 0;
    QByteArray body;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Called on the main thread's event loop.
    virtual QCoro::Task<std::optional<TransportAnswer>> Send(OutgoingRequest request) = 0;
};

} // namespace Wavoret::Api::Requests
