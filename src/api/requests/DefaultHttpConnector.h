#pragma once
// Puts one service request on the wire: "Host", then the signed headers (over HTTPS only), then the
// body as UTF-8 text. No answer when the transfer failed or the request cannot be signed.

#include "HttpTransport.h"
#include "common/AuthorizationHeaders.h"

#include <memory>

namespace Wavoret::Api::Requests {

class DefaultHttpConnector {
public:
    DefaultHttpConnector(std::shared_ptr<HttpTransport> transport, Common::TimeUtils timeUtils);

    QCoro::Task<std::optional<TransportAnswer>> SendGetRequest(QString url, QString hostName);
    QCoro::Task<std::optional<TransportAnswer>> SendPostRequest(QString url, QString data, QString hostName);

private:
    QCoro::Task<std::optional<TransportAnswer>> Send(Common::HttpRequestType method, QString url, QString hostName,
                                                     QByteArray body);

    std::shared_ptr<HttpTransport> transport;
    // Shared by all requests; the connector's lock keeps one request's time stamp and signature together.
    Common::AuthorizationHeaders requestHeaders;
};

} // namespace Wavoret::Api::Requests
