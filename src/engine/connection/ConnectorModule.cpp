/*
 * Turns a station's mirror list into one open socket that stands at the first audio byte. Connect
 * holds the lock while it fetches the list and passes the addresses to TestMirrorConnection, which
 * replaces streamSocket, sends the request and sorts the header. The first accepted answer ends
 * the search and leaves its socket for StreamReader. Terminate takes no lock, so it can interrupt
 * a running Connect, while Destroy waits for the lock before it closes the socket.
 */
#include "ConnectorModule.h"

#include "common/PoolWork.h"
#include "engine/EngineLog.h"


namespace Wavoret::Controller::Stream {

using Common::ConnectorState;

namespace {

const QString &ACCEPTED = IcyResponse::ACCEPTED;
const QString &REDIRECTED = IcyResponse::REDIRECTED;

// Owns its sender: a stop may stop waiting for the list while the request runs on.
QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> RequestMirrors(std::shared_ptr<IStreamReports> reports,
                                                                           QString session, QString server,
                                                                           QString stream)
{
    co_return co_await reports->GetStreamMirrors(session, server, stream);
}

// Takes its arguments by value, so the coroutine frame owns them and the report can outlast the
// connector.
QCoro::Task<> ReportFailedMirror(std::shared_ptr<IStreamReports> reports, QString server, QString session,
                                 QString stream, QString mirror)
{
    const QString noError;
    co_await reports->ConnectionFailed(server, session, stream, mirror, noError);
}

} // namespace

ConnectorModule::ConnectorModule(QString sessionId, QString wavoretServer, QString streamId,
                                 std::shared_ptr<IStreamReports> streamRequests)
    : streamRequests(std::move(streamRequests))
    , sessionId(std::move(sessionId))
    , wavoretServer(std::move(wavoretServer))
    , streamId(std::move(streamId))
{
}

// The parameters hide the members of the same names: the request uses the caller's session, server
// and stream.
QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> ConnectorModule::GetStreamMirrors(QString sessionId,
                                                                                               QString wavoretServer,
                                                                                               QString streamId)
{
    co_return co_await streamRequests->GetStreamMirrors(sessionId, wavoretServer, streamId);
}

QCoro::Task<std::optional<ConnectionResult>> ConnectorModule::Connect()
{
    // Held until the coroutine returns, so two Connect calls, or a Connect and a Destroy, never
    // work on streamSocket at once.
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    status = ConnectorState::CONNECTING;
    try {
        auto request = RequestMirrors(streamRequests, sessionId, wavoretServer, streamId);
        // A raised stop ends the wait without a value; that becomes a null pointer and is handled
        // like an empty list.
        const auto mirrors = (co_await stopping.Unless(std::move(request))).value_or(nullptr);
        if (!mirrors || !mirrors->mirrors() || mirrors->mirrors()->isEmpty()) {
            status = ConnectorState::NOTCONNECTED;
            co_return std::nullopt;
        }
        const QList<QString> addresses = *mirrors->mirrors();
        for (const QString &address : addresses) {
            // Nothing sets this flag back, so once Terminate has run a later Connect tries no
            // mirror either.
            if (terminated) {
                break;
            }
            auto answer = co_await TestMirrorConnection(address);
            // The redirect target gets one attempt. If it answers with another redirect, that is
            // not ACCEPTED and the loop moves to the next address, so redirects cannot form an
            // endless chain.
            if (answer && answer->at(0) == REDIRECTED) {
                const QString target = answer->at(1);
                auto second = co_await TestMirrorConnection(target);
                if (!second || second->at(0) != ACCEPTED) {
                    continue;
                }
                answer = std::move(second);
            }
            if (!answer || answer->at(0) != ACCEPTED) {
                // Captures copies and the shared sender instead of this, because the task is not
                // awaited here and may still run when the connector is gone.
                auto report = [reports = streamRequests, server = wavoretServer, session = sessionId,
                               stream = streamId, address] {
                    return ReportFailedMirror(reports, server, session, stream, address);
                };
                Common::PoolWork::StartTask(QStringLiteral("ConnectorModule : ConnectionFailed"), std::move(report));
                continue;
            }
            (*answer)[1] = address;
            (*answer)[3] = mirrors->name();
            status = ConnectorState::CONNECTED;
            co_return answer;
        }
    } catch (...) {
        Engine::EngineLog::AddCurrentException(QStringLiteral("ConnectorModule : Connect : EXCEPTION "));
    }
    status = ConnectorState::NOTCONNECTED;
    co_return std::nullopt;
}

// Returns nothing when the address is unusable, the connection fails or something throws. A mirror
// that connects but sends no usable header gives a result whose first entry is empty, so Connect
// has to test for both.
QCoro::Task<std::optional<ConnectionResult>> ConnectorModule::TestMirrorConnection(QString mirrorUrl)
{
    // Closes the socket of the previous attempt, including the one that delivered a redirect, so
    // the connector holds one at a time.
    DisposeStreamingObjects();
    try {
        const QUrl uri(mirrorUrl, QUrl::StrictMode);
        const quint16 port = PortOf(uri);
        if (!uri.isValid() || uri.isRelative() || uri.host().isEmpty() || port == 0) {
            co_return std::nullopt;
        }
        streamSocket = StationSocket::Create();
        // The local pointer keeps the socket alive across the wait even if DisposeStreamingObjects
        // resets the member meanwhile.
        const auto socket = streamSocket;
        const QString host = uri.host();
        if (!co_await socket->Connect(host, port, CONNECT_LIMIT)) {
            co_return std::nullopt;
        }
        const QString header = co_await GetIcyHeader(uri);
        co_return ParseIcyHeader(header);
    } catch (...) {
        Engine::EngineLog::AddCurrentException(QStringLiteral("ConnectorModule : TestMirrorConnection : EXCEPTION "));
        co_return std::nullopt;
    }
}

QCoro::Task<QString> ConnectorModule::GetIcyHeader(QUrl uri)
{
    // One deadline covers the whole header, so a station that sends single bytes slowly cannot
    // stretch the limit.
    const auto deadline = std::chrono::steady_clock::now() + HEADER_LIMIT;
    const auto socket = streamSocket;
    if (!socket || !socket->Write(BuildIcyRequest(uri))) {
        co_return QString();
    }
    IcyResponse response;
    while (!response.Full()) {
        // Reading single bytes stops exactly behind the blank line. A larger read could swallow
        // the first audio bytes, and the metadata interval is counted from there.
        const std::optional<char> byte = co_await socket->ReadByte(deadline);
        if (!byte) {
            co_return QString();
        }
        if (response.AddHeaderByte(*byte)) {
            co_return response.Header();
        }
    }
    co_return QString();
}

ConnectionResult ConnectorModule::ParseIcyHeader(const QString &icyHeader) const
{
    return IcyResponse().Classify(icyHeader);
}

QCoro::Task<> ConnectorModule::Disconnect()
{
    // Must come before Destroy: a running Connect holds the lock Destroy waits for, and Terminate
    // makes it give up early.
    if (status == ConnectorState::CONNECTING) {
        Terminate();
    }
    co_await Destroy();
}

void ConnectorModule::Terminate()
{
    // Set before the wait is broken, so Connect finds it when it resumes and starts no further
    // mirror.
    terminated = true;
    stopping.Raise();
    if (streamSocket) {
        streamSocket->Close();
    }
}

QCoro::Task<> ConnectorModule::Destroy()
{
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    status = ConnectorState::DISCONNECTING;
    DisposeStreamingObjects();
    status = ConnectorState::DISCONNECTED;
}

void ConnectorModule::DisposeStreamingObjects()
{
    if (streamSocket) {
        streamSocket->Close();
        streamSocket.reset();
    }
}

quint16 ConnectorModule::PortOf(const QUrl &uri)
{
    // The scheme only picks the default port; a port written in the address wins. A result of 0
    // means no usable port, which TestMirrorConnection rejects.
    const int port = uri.port(uri.scheme() == QLatin1String("https") ? 443 : 80);
    return port > 0 && port <= 0xFFFF ? static_cast<quint16>(port) : 0;
}

QByteArray ConnectorModule::BuildIcyRequest(const QUrl &uri)
{
    QString pathAndQuery = uri.path(QUrl::FullyEncoded);
    if (uri.hasQuery()) {
        pathAndQuery += QLatin1Char('?') + uri.query(QUrl::FullyEncoded);
    }
    // The request line below brings its own slash: "/live" becomes "live" and is sent as "GET
    // /live", and an empty path is sent as "GET /".
    if (pathAndQuery.startsWith(QLatin1Char('/'))) {
        pathAndQuery.remove(0, 1);
    }
    QString host = uri.host(QUrl::FullyEncoded);
    // QUrl gives an IPv6 host without brackets. They are needed to tell its colons from the one
    // before the port: "::1" becomes "[::1]".
    if (host.contains(QLatin1Char(':'))) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    // The Icy-MetaData line asks the station for in-band metadata. Without it the answer may lack
    // icy-metaint, and IcyResponse accepts no answer without that value.
    const QString request = QStringLiteral("GET /") + pathAndQuery + QStringLiteral(" HTTP/1.0\r\nHost: ") + host
        + QLatin1Char(':') + QString::number(PortOf(uri))
        + QStringLiteral("\r\nUser-Agent: WinampMPEG/5.50\r\nIcy-MetaData: 1\r\nAccept: */*\r\n"
                         "Content-Type: charset=UTF-8\r\nConnection: close\r\n\r\n");
    return request.toUtf8();
}

} // namespace Wavoret::Controller::Stream
