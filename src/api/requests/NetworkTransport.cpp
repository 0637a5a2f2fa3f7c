/*
 * Sends a prepared request through Qt and waits for the reply without blocking the event loop.
 * What counts as an answer is decided by whether an HTTP status arrived, not by Qt's error code.
 */
#include "NetworkTransport.h"

#include "CertificateTrust.h"
#include "common/NetworkManagers.h"
#include "common/logs/ImprovedLogger.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace Wavoret::Api::Requests {

namespace {

QNetworkAccessManager *Manager()
{
    return Common::NetworkManagers::For(Common::NetworkManagers::Use::SERVICE);
}

} // namespace

NetworkTransport::NetworkTransport()
{
    CertificateTrust::TrustEnvironmentBundle();
}

QCoro::Task<std::optional<TransportAnswer>> NetworkTransport::Send(OutgoingRequest request)
{
    QNetworkRequest wire{QUrl(request.url)};
    // HTTP/1.1 keeps the "Host" header and the header order exactly as set.
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Without it a server that stops answering would hold every later request of the process.
    wire.setTransferTimeout();
    for (const auto &[name, value] : request.headers) {
        wire.setRawHeader(name, value);
    }
    // The body is used for POST alone; any other method goes out as a GET without it.
    QNetworkReply *sent = request.method == Common::HttpRequestType::POST ? Manager()->post(wire, request.body)
                                                                            : Manager()->get(wire);
    // Frees the reply on every way out of the coroutine. It is deleteLater because the coroutine
    // can resume from inside the reply's own signal, where deleting it at once would be unsafe.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(sent, [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 or 503 has a status and is passed on with its body; a failed name lookup or refused
    // connection has none.
    if (!status.isValid()) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("DefaultHttpConnector : SendRequest : Error"), reply->errorString()});
        co_return std::nullopt;
    }
    co_return TransportAnswer{status.toInt(), reply->readAll()};
}

} // namespace Wavoret::Api::Requests
