/*
 * Passes an access token to the service within an existing session. It goes out as a regular
 * request, so while those are held back the caller gets a response with status 0 and empty text.
 */
#include "FacebookAPI.h"

#include "api/requests/Connector.h"
#include "api/requests/JsonBody.h"
#include "api/requests/ServiceAddress.h"

namespace Wavoret::Api::User {

QCoro::Task<Requests::HttpResponse> FacebookAPI::Update(QString access_token, bool remap, QString wavoretServer,
                                                        QString sessionId)
{
    // remap travels as the text "true" or "false", not as a JSON boolean.
    const QString body = Requests::JsonBody()
                             .Text(QStringLiteral("fb_access_token"), access_token)
                             .Text(QStringLiteral("remap"), remap ? QStringLiteral("true") : QStringLiteral("false"))
                             .ToString();
    const QString url =
        Requests::ServiceAddress::SessionScoped(wavoretServer, sessionId, QStringLiteral("/facebook/update"));
    co_return co_await Requests::Connector::SendRegularRequest(Common::HttpRequestType::POST, url, wavoretServer, body);
}

} // namespace Wavoret::Api::User
