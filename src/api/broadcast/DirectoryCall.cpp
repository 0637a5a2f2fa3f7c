/*
 * Carries one request from its parts to the connector's answer. Send goes through SendForResponse,
 * which checks the server, builds the session-scoped address and awaits the connector; Send then
 * keeps just the text. Calls are passed by value, so each coroutine owns its strings while it is
 * suspended.
 */
#include "api/broadcast/DirectoryCall.h"

#include "api/requests/Connector.h"
#include "api/requests/ServiceAddress.h"
#include "common/logs/ImprovedLogger.h"

namespace Wavoret::Api::Broadcast {

DirectoryCall DirectoryCall::Get(QString name, QString server, QString sessionId, QString path)
{
    DirectoryCall call;
    call.name = std::move(name);
    call.server = std::move(server);
    call.sessionId = std::move(sessionId);
    call.path = std::move(path);
    return call;
}

QCoro::Task<QString> DirectoryCall::Send(DirectoryCall call)
{
    // The status is dropped here; a caller that must tell success from failure uses
    // SendForResponse.
    const Requests::HttpResponse response = co_await SendForResponse(std::move(call));
    co_return response.JsonData;
}

QCoro::Task<Requests::HttpResponse> DirectoryCall::SendForResponse(DirectoryCall call)
{
    // Checked before the address is built, since both the address and the connector call take the
    // server.
    if (call.server.isEmpty()) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {call.name + QStringLiteral(" : Error"), QStringLiteral("no discovered server")});
        co_return Requests::HttpResponse();
    }
    const QString url = Requests::ServiceAddress::SessionScoped(call.server, call.sessionId, call.path);
    co_return co_await Requests::Connector::SendRequest(call.space, call.type, url, call.server, call.body);
}

QCoro::Task<QString> DirectoryCall::Nothing()
{
    co_return QStringLiteral("");
}

QCoro::Task<QString> DirectoryCall::Refuse(QString name, QString reason)
{
    Common::Logs::ImprovedLogger::Instance().AddToLog({name + QStringLiteral(" : Error"), reason});
    co_return QStringLiteral("");
}

} // namespace Wavoret::Api::Broadcast
