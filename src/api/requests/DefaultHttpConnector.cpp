#include "DefaultHttpConnector.h"

#include "common/logs/ImprovedLogger.h"

#include <QUrl>

namespace Wavoret::Api::Requests {

DefaultHttpConnector::DefaultHttpConnector(std::shared_ptr<HttpTransport> transport, Common::TimeUtils timeUtils)
    : transport(std::move(transport)), requestHeaders(std::move(timeUtils))
{
}

QCoro::Task<std::optional<TransportAnswer>> DefaultHttpConnector::SendGetRequest(QString url, QString hostName)
{
    co_return co_await Send(Common::HttpRequestType::GET, std::move(url), std::move(hostName), {});
}

QCoro::Task<std::optional<TransportAnswer>> DefaultHttpConnector::SendPostRequest(QString url, QString data,
                                                                                  QString hostName)
{
    co_return co_await Send(Common::HttpRequestType::POST, std::move(url), std::move(hostName), data.toUtf8());
}

QCoro::Task<std::optional<TransportAnswer>> DefaultHttpConnector::Send(Common::HttpRequestType method, QString url,
                                                                       QString hostName, QByteArray body)
{
    OutgoingRequest request{method, url, {{QByteArrayLiteral("Host"), hostName.toUtf8()}}, std::move(body)};
    // Signed over TLS only: in the clear the headers would give away the user id (for the anonymous
    // account the name its password derives from) and a signature that anyone could replay.
    if (QUrl(url).scheme() == QLatin1String("https")) {
        const std::optional<QList<Common::AuthorizationHeaders::Header>> signedHeaders =
            requestHeaders.SignedHeaders(url);
        if (!signedHeaders) {
            Common::Logs::ImprovedLogger::Instance().AddToLog(
                {QStringLiteral("DefaultHttpConnector : SendRequest : Error"),
                 QStringLiteral("the request cannot be signed: the installation's signing key is missing or unusable")});
            co_return std::nullopt;
        }
        request.headers += *signedHeaders;
    }
    if (method == Common::HttpRequestType::POST) {
        // What a text body is sent as when no media type is given.
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/plain; charset=utf-8")});
    }
    co_return co_await transport->Send(std::move(request));
}

} // namespace Wavoret::Api::Requests
