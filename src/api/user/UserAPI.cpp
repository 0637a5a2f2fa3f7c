/*
 * Sends three session-bound requests to the service and turns each JSON answer into a record.
 * Every call takes the same path: ServiceAddress builds the address from server and session id,
 * Connector sends the request while the coroutine awaits it, and ObjectConverter reads the
 * answer's text. The HTTP status is not looked at here, so an error answer goes through the same
 * conversion as a good one. No state is kept between calls; server and session id come in with
 * each.
 */
#include "UserAPI.h"

#include "api/requests/Connector.h"
#include "api/requests/JsonBody.h"
#include "api/requests/ServiceAddress.h"
#include "common/Core.h"
#include "common/DeviceInfo.h"
#include "common/ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "model/clientinfo/ClientInfo.h"

namespace Wavoret::Api::User {

using Common::ObjectConverter;
using Common::Logs::ImprovedLogger;
using Common::Settings::LocalSettings;
using Requests::Connector;
using Requests::HttpResponse;
using Requests::ServiceAddress;

// The parameters are taken by value because the coroutine needs its own copies across co_await;
// references to a caller's temporaries could dangle by then.
QCoro::Task<std::shared_ptr<Types::Session::CaptchaDataModel>> UserAPI::GetCaptcha(QString wavoretServer,
                                                                                    QString sessionID)
{
    const QString url = ServiceAddress::SessionScoped(wavoretServer, sessionID, QStringLiteral("/user/captcha"));
    const HttpResponse response =
        co_await Connector::SendRegularRequest(Common::HttpRequestType::GET, url, wavoretServer, QStringLiteral(""));
    ImprovedLogger::Instance().AddToLog({QStringLiteral("UserAPI : GetCaptcha()"), response.JsonData});
    co_return ObjectConverter::Deserialize<Types::Session::CaptchaDataModel>(response.JsonData);
}

QCoro::Task<std::shared_ptr<Types::Requests::ErrorResponseModel>>
UserAPI::RegisterNewAccount(QString wavoretServer, QString sessionID, QString username, QString email, QString password,
                            QString captcha_challenge, QString captcha_solution)
{
    const QString body = Requests::JsonBody()
                             .Text(QStringLiteral("username"), username)
                             .Text(QStringLiteral("email"), email)
                             .Text(QStringLiteral("password"), password)
                             .Text(QStringLiteral("captcha_challenge"), captcha_challenge)
                             .Text(QStringLiteral("captcha_solution"), captcha_solution)
                             .ToString();
    const QString url = ServiceAddress::SessionScoped(wavoretServer, sessionID, QStringLiteral("/user/register"));
    const HttpResponse response =
        co_await Connector::SendRegularRequest(Common::HttpRequestType::POST, url, wavoretServer, body);
    // Only the answer is logged: the request body holds the password.
    ImprovedLogger::Instance().AddToLog({QStringLiteral("UserAPI : RegisterNewAccount()"), response.JsonData});
    co_return ObjectConverter::Deserialize<Types::Requests::ErrorResponseModel>(response.JsonData);
}

// Collects settings and device data in a ClientInfo record with two nested records, and sends the
// whole as one JSON body.
QCoro::Task<std::shared_ptr<Types::ClientInfo::DialogInfo>> UserAPI::SendClientInfo(QString wavoretServer,
                                                                                    QString sessionID)
{
    using namespace Types::ClientInfo;
    auto info = std::make_shared<ClientInfo>();
    info->set_reason(0);
    info->set_view(0);
    info->set_wavoret_kind(QStringLiteral("DidivUZE"));
    // A partner id that is empty or no whole number is sent as 0, since toInt() gives 0 on
    // failure.
    info->set_partnerid(LocalSettings::PartnerId().toInt());
    info->set_affiliateid(QStringLiteral(""));
    info->set_wavoret_version(Common::Core::WavoretVersion());
    info->set_machine_uuid(LocalSettings::MachineUid());
    info->set_user_uuid(LocalSettings::UserUid());
    auto system = std::make_shared<ClientSystemInfo>();
    system->set_Systemname(QStringLiteral("Windows"));
    system->set_Systemversion(Common::DeviceInfo::SystemVersion());
    info->set_System(system);
    info->set_username(LocalSettings::UserName());
    info->set_language(LocalSettings::Language());
    info->set_StoreID(Common::DeviceInfo::AppWinAppId());
    auto etail = std::make_shared<Etail>();
    etail->set_FirstName(QStringLiteral(""));
    etail->set_LastName(QStringLiteral(""));
    etail->set_EmailAddress(QStringLiteral(""));
    info->set_Etail(etail);
    info->set_TraySeesClient(false);
    info->set_NotifierAutostart(true);
    // The body is a snapshot: fields must be set before this line to be sent. The log entry and
    // the request share this one text.
    const QString body = ObjectConverter::Serialize(info);

    const QString url = ServiceAddress::SessionScoped(wavoretServer, sessionID, QStringLiteral("/dialog/clientinfo"));
    // Logged before the request, unlike in the two calls above, so the entry is there even when no
    // answer comes; the answer itself is not logged.
    ImprovedLogger::Instance().AddToLog({QStringLiteral("UserAPI : SendClientInfo()"), body});
    const HttpResponse response =
        co_await Connector::SendRegularRequest(Common::HttpRequestType::POST, url, wavoretServer, body);
    co_return ObjectConverter::Deserialize<DialogInfo>(response.JsonData);
}

} // namespace Wavoret::Api::User
