/*
 * Opens a session by posting the credentials, ids and client details to the given server, then
 * reads the answer and, on success, hands it to the client's page. The answer goes back to the
 * caller on failure too, so success has to be judged by its errorno and not by a non-null result.
 */
#include "SessionAPI.h"

#include "SessionAnswer.h"
#include "api/requests/Connector.h"
#include "api/requests/JsonBody.h"
#include "api/requests/ServiceAddress.h"
#include "common/Core.h"
#include "common/IWavoretClient.h"
#include "common/UiDispatcher.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"

namespace Wavoret::Api::Session {

using Common::Logs::ImprovedLogger;
using Common::Settings::LocalSettings;
using Requests::JsonBody;
using Types::Session::SessionDataModel;

// The texts are taken by value because the coroutine still uses them after it has been suspended.
QCoro::Task<std::shared_ptr<SessionDataModel>> SessionAPI::NewSession(Common::HttpRequestSpace space, QString userName,
                                                                      QString userPassword, QString userUid,
                                                                      QString machineUid, QString wavoretServer,
                                                                      QString oldSession)
{
    JsonBody body;
    body.Text(QStringLiteral("username"), userName)
        .Text(QStringLiteral("password"), userPassword)
        .Text(QStringLiteral("language"), LocalSettings::Language())
        .Text(QStringLiteral("wavoret_kind"), QStringLiteral("DidivUZE"))
        .Text(QStringLiteral("wavoret_version"), Common::Core::WavoretVersion())
        .Text(QStringLiteral("user_uuid"), userUid)
        .Text(QStringLiteral("machine_uuid"), machineUid)
        .Text(QStringLiteral("time"), timeUtils.getCurrentZuluTime());
    // Tests for null, not for empty: an empty old session id would still be sent as "".
    if (!oldSession.isNull()) {
        body.Text(QStringLiteral("old_session_id"), oldSession);
    }
    // Any theme style other than exactly "Light" asks for the dark icons.
    const bool light = LocalSettings::AppThemeStyle() == QLatin1String("Light");
    body.Object(QStringLiteral("skin"),
                JsonBody().Text(QStringLiteral("iconset"), light ? QStringLiteral("light") : QStringLiteral("dark")));

    const QString url = Requests::ServiceAddress::Unscoped(wavoretServer, QStringLiteral("session/new"));
    const Requests::HttpResponse response = co_await Requests::Connector::SendRequest(
        space, Common::HttpRequestType::POST, url, wavoretServer, body.ToString());

    // Read comes before both log calls, so the session id is already registered as a secret when
    // the answer is logged.
    const std::shared_ptr<SessionDataModel> session = SessionAnswer::Read(response.JsonData);
    if (response.HttpStatus != 200) {
        ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("InitialDataCaller : NewSession(): ERROR: Cannot get session information"),
             SessionAnswer::Loggable(response.JsonData)});
        co_return session;
    }
    ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("InitialDataCaller : NewSession()"), SessionAnswer::Loggable(response.JsonData)});
    // A status of 200 can still carry a service error; with a non-zero errorno the page is left
    // alone and the session is just returned.
    if (session && Common::Core::WavoretClient() && session->errorno() == 0) {
        // The page is reached on its own thread only.
        auto update = [userName, userPassword, session] {
            // Looked up again because the client may have gone between the check above and the
            // moment this runs on the page's thread.
            if (Common::IWavoretClient *client = Common::Core::WavoretClient()) {
                client->UpdateSessionUI(userName, userPassword, session);
            }
        };
        // Already on the main thread, the update runs directly and needs no dispatching.
        if (Common::ResumeContext::OnMainThread()) {
            update();
        } else {
            co_await Common::UiDispatcher::Run(std::move(update));
        }
    }
    co_return session;
}

} // namespace Wavoret::Api::Session
