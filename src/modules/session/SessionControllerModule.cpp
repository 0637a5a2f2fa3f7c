/*
 * Opens a session in three stages: the geo-location, the servers for that country, then a session
 * request to those servers in turn until one accepts or refuses the credentials.
 * InitializeNewSession drives this through GetNewSession, falls back once to the anonymous account
 * when the credentials are refused, and then hands the session id to the pinger and the XMPP
 * connection. The results live in three records that the Copy methods update, and the account
 * operations read the server and the session id from them. An account operation therefore checks
 * HasSessionServer before it takes the first server.
 */
#include "SessionControllerModule.h"

#include "api/discovery/DiscoveryAPI.h"
#include "api/requests/Connector.h"
#include "api/session/SessionAPI.h"
#include "api/user/FacebookAPI.h"
#include "api/user/UserAPI.h"
#include "api/xmpp/XmppManager.h"
#include "common/Core.h"
#include "common/DeviceInfo.h"
#include "common/IWavoretClient.h"
#include "common/Localization.h"
#include "common/ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"
#include "common/logs/LogSecrets.h"
#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "platform/FBSession.h"
#include "platform/InstallationConfig.h"

namespace Wavoret::Shared::ViewModel::Modules::Session {

using namespace Wavoret::Common;
using Api::Events::XmppManager;
using Api::Requests::Connector;
using Settings::LocalSettings;
using Types::Session::DiscoveredServersModel;
using Types::Session::FacebookUpdateModel;
using Types::Session::GeoDataModel;
using Types::Session::SessionDataModel;

namespace {

// In a session answer 7 ends the search through the servers and leads to the anonymous retry;
// other non-zero numbers only move on to the next server.
constexpr int ERRORNO_AUTHENTICATION_FAILED = 7;
constexpr int ERRORNO_FACEBOOK_ACCOUNT_IN_USE = 6;

void Log(const QString &shortText, const QString &fullText)
{
    Logs::ImprovedLogger::Instance().AddToLog({shortText, fullText});
}

// Whatever way an opening ends, exceptions included, the interface is given back.
struct UnblockAtEnd {
    // Asks for the client again instead of keeping a pointer, because the opening suspends many
    // times between blocking and unblocking and may also run with no client.
    ~UnblockAtEnd()
    {
        if (IWavoretClient *client = Core::WavoretClient()) {
            client->UnblockUI();
        }
    }
};

} // namespace

SessionControllerModule::SessionControllerModule()
{
    // Gives the DialogInfo property an object from the start. Nothing can be connected yet, so the
    // notification reaches nobody.
    set_DialogInfo(std::make_shared<Types::ClientInfo::DialogInfo>());
}

SessionControllerModule::~SessionControllerModule() = default;

void SessionControllerModule::set_SignedIn(bool value)
{
    signedIn = value;
    Q_EMIT SignedInChanged();
}

void SessionControllerModule::set_UserName(const QString &value)
{
    userName = value;
    Q_EMIT UserNameChanged();
}

void SessionControllerModule::set_VisibleUserName(const QString &value)
{
    visibleUserName = value;
    Q_EMIT VisibleUserNameChanged();
}

void SessionControllerModule::set_DialogInfo(std::shared_ptr<Types::ClientInfo::DialogInfo> value)
{
    dialogInfo = std::move(value);
    Q_EMIT DialogInfoChanged();
}

Types::ClientInfo::DialogInfo *SessionControllerModule::qml_DialogInfo() const
{
    return Model::ForQml(dialogInfo);
}

// The first answer becomes the record itself; later ones are copied field by field. A field added
// to the model must be added here too, or it keeps the value of the first opening.
void SessionControllerModule::CopyGeoData(const std::shared_ptr<GeoDataModel> &answer)
{
    if (!geoData) {
        geoData = answer;
        return;
    }
    geoData->set_isGeoDataReal(answer->isGeoDataReal());
    geoData->set_area_code(answer->area_code());
    geoData->set_city(answer->city());
    geoData->set_continent_code(answer->continent_code());
    geoData->set_country_code(answer->country_code());
    geoData->set_country_code3(answer->country_code3());
    geoData->set_country_name(answer->country_name());
    geoData->set_dma_code(answer->dma_code());
    geoData->set_latitude(answer->latitude());
    geoData->set_longitude(answer->longitude());
    geoData->set_postal_code(answer->postal_code());
    geoData->set_region(answer->region());
}

void SessionControllerModule::CopyDiscoveredServersData(const std::shared_ptr<DiscoveredServersModel> &answer)
{
    if (!discoveredServers) {
        discoveredServers = answer;
        return;
    }
    // Only the pointer to the list is taken over, so the record and the answer share one list
    // afterwards.
    discoveredServers->set_isServersReal(answer->isServersReal());
    discoveredServers->set_server(answer->server());
}

void SessionControllerModule::CopySessionData(const std::shared_ptr<SessionDataModel> &answer)
{
    if (!sessionData) {
        sessionData = answer;
        return;
    }
    sessionData->set_type(answer->type());
    sessionData->set_errorno(answer->errorno());
    sessionData->set_description(answer->description());
    sessionData->set_erroraction(answer->erroraction());
    sessionData->set_isSessionReal(answer->isSessionReal());
    sessionData->set_jid(answer->jid());
    sessionData->set_timeout(answer->timeout());
    sessionData->set_session_id(answer->session_id());
    sessionData->set_facebook(answer->facebook());
}

// Goes through the Copy methods so that records already handed out turn empty as well. The server
// list is empty rather than null, which makes HasSessionServer false, so the account operations
// yield null.
void SessionControllerModule::SetEmptySession()
{
    auto geo = std::make_shared<GeoDataModel>();
    geo->set_isGeoDataReal(false);
    CopyGeoData(geo);
    auto servers = std::make_shared<DiscoveredServersModel>();
    servers->set_isServersReal(false);
    servers->set_server(std::make_shared<QList<QString>>());
    CopyDiscoveredServersData(servers);
    auto session = std::make_shared<SessionDataModel>();
    session->set_isSessionReal(false);
    CopySessionData(session);
}

QCoro::Task<bool> SessionControllerModule::InitializeNewSession(QString name, QString password, bool loggingIn)
{
    // Null, not empty, means "use the stored credentials", and both must be null: an empty but
    // non-null name is sent as it is.
    if (name.isNull() && password.isNull()) {
        name = LocalSettings::UserName();
        password = co_await LocalSettings::UserPassword();
    }
    // Comes after the stored password has been read, so that the password really used is the one
    // registered, and before the first request or log entry of the opening.
    Logs::LogSecrets::Protect(password);
    // The opening's own requests go out in the SERVICE space. Regular ones are released further
    // down, once the records hold the new session and its server.
    Connector::SetFreezeStateForRegularRequests(true);
    if (IWavoretClient *client = Core::WavoretClient()) {
        const QString busyText = loggingIn ? QStringLiteral("loggingIn") : QStringLiteral("loggingOut");
        client->BlockUI(Localization::GetString(busyText));
    }
    // Declared after BlockUI so that it covers each way out from here on, the early co_return
    // included.
    const UnblockAtEnd unblock;

    // True means only that a server gave a decisive answer, which may be a refusal, so the error
    // number still has to be checked.
    if (co_await GetNewSession(HttpRequestSpace::SERVICE, name, password)) {
        if (sessionData->errorno() == 0) {
            if (Core::WavoretClient()) {
                co_await UpdateSessionUI(name, password, sessionData);
            }
            isInitialised = true;
        } else if (sessionData->errorno() == ERRORNO_AUTHENTICATION_FAILED) {
            Log(QStringLiteral("Authentication fail"), sessionData->description());
            // Without stored credentials the settings give the anonymous account.
            LocalSettings::SetUserName(QString());
            co_await LocalSettings::SetUserPassword(QString());
            const QString anonymousName = LocalSettings::UserName();
            const QString anonymousPassword = co_await LocalSettings::UserPassword();
            // The anonymous account gets a single try: a second refusal leaves isInitialised false
            // and ends the opening instead of looping.
            if (co_await GetNewSession(HttpRequestSpace::SERVICE, anonymousName, anonymousPassword) &&
                sessionData->errorno() == 0) {
                if (Core::WavoretClient()) {
                    co_await UpdateSessionUI(anonymousName, anonymousPassword, sessionData);
                }
                isInitialised = true;
            }
        }
    }

    // GetNewSession clears the flag before it does anything else, so a true value here comes from
    // this opening and not from an earlier session.
    if (!isInitialised) {
        signInResultType = SignInTypeResult::SIGN_IN_ANONYMOUS_FAILED;
        co_return false;
    }
    // Taking first() is valid here: a successful GetNewSession implies a non-empty list, with the
    // accepting server moved to its front.
    sessionPinger.StartPinger(sessionData->session_id(), discoveredServers->server()->first());
    XmppManager::Instance().ConnectToXMPPServer(sessionData->jid(), sessionData->session_id());
    Connector::SetFreezeStateForRegularRequests(false);
    // authType was set by UpdateSessionUI, which runs only when there is a client; without one it
    // keeps its previous value, at first ANONYMOUS.
    signInResultType = authType == AuthenticationType::ANONYMOUS ? SignInTypeResult::SIGN_IN_ANONYMOUS_SUCCESS
                                                                 : SignInTypeResult::SIGN_IN_USER_SUCCESS;
    co_return true;
}

// Returns true for error 0 and for refused credentials, and false when a stage gives nothing
// usable or the servers run out. The caller tells the two true cases apart by
// sessionData->errorno().
QCoro::Task<bool> SessionControllerModule::GetNewSession(HttpRequestSpace space, QString userName, QString userPassword)
{
    isInitialised = false;
    // The pinger and the XMPP connection belong to the old session, so both end before a new one
    // is asked for.
    sessionPinger.StopPinger();
    if (XmppManager::Instance().IsConnected()) {
        XmppManager::Instance().DissconnectFromXMPPServer();
    }

    Api::Discovery::DiscoveryAPI discovery;
    const std::shared_ptr<GeoDataModel> geo = co_await discovery.GetGeoipData(space);
    if (!geo) {
        co_return false;
    }
    CopyGeoData(geo);
    // Lower-cased in the record itself, after the copy, so that discovery and later readers see
    // the same form: "US" becomes "us".
    geoData->set_country_code(geoData->country_code().toLower());

    const std::shared_ptr<DiscoveredServersModel> servers =
        co_await discovery.DiscoverServers(space, geoData->country_code(), LocalSettings::UserUid());
    // Checked before copying, so a failed discovery leaves the earlier server record as it was,
    // and a copied list has at least one entry.
    if (!servers || !servers->server() || servers->server()->isEmpty()) {
        co_return false;
    }
    CopyDiscoveredServersData(servers);

    Api::Session::SessionAPI sessions;
    // Shares the record's list rather than copying it, so the move below changes what first()
    // gives to the pinger and the account operations.
    const Model::ListOf<QString> list = discoveredServers->server();
    for (qsizetype i = 0; i < list->size(); ++i) {
        // Read anew in each round, because CopySessionData also overwrites the record with an
        // answer that carries an error. On the very first opening there is no record and the text
        // is null.
        const QString oldSession =
            sessionData && !sessionData->session_id().isEmpty() ? sessionData->session_id() : QString();
        const std::shared_ptr<SessionDataModel> answer =
            co_await sessions.NewSession(space, userName, userPassword, LocalSettings::UserUid(),
                                         LocalSettings::MachineUid(), list->at(i), oldSession);
        if (!answer) {
            continue;
        }
        CopySessionData(answer);
        // With servers A, B and C, where A gives no answer and B accepts, i is 1 and the list
        // becomes B, A, C.
        if (answer->errorno() == 0) {
            // The server that answered serves every later request.
            list->move(i, 0);
            co_return true;
        }
        // Another server is not tried with the same credentials; the order of the list stays as
        // discovered.
        if (answer->errorno() == ERRORNO_AUTHENTICATION_FAILED) {
            co_return true;
        }
    }
    co_return false;
}

QCoro::Task<> SessionControllerModule::UpdateSessionUI(QString username, QString password,
                                                       std::shared_ptr<SessionDataModel> session)
{
    // The name must be stored before GetAuthType runs, since that compares the stored name with
    // the user id.
    LocalSettings::SetUserName(username);
    set_UserName(username);
    co_await LocalSettings::SetUserPassword(password);
    authType = GetAuthType(session);
    set_SignedIn(authType != AuthenticationType::ANONYMOUS);
    // Needs signedIn and the userName member, both set above; userName is not the parameter
    // username, which differs only in case.
    set_VisibleUserName(signedIn ? userName : Localization::GetString(QStringLiteral("anonymousSignInText")));
    LocalSettings::SetIsSignedin(signedIn);
}

// The order of the checks decides. A real session with a named Facebook account wins even if the
// stored name equals the user id; next, a name equal to the user id means anonymous, and so does a
// refused login. What is left is a permanent account.
AuthenticationType SessionControllerModule::GetAuthType(const std::shared_ptr<SessionDataModel> &sessionDataModel) const
{
    const std::shared_ptr<Types::Session::FacebookData> facebook =
        sessionDataModel && sessionDataModel->isSessionReal() ? sessionDataModel->facebook() : nullptr;
    if (facebook && !facebook->name().isEmpty() && !facebook->uid().isEmpty()) {
        return facebook->permanent() ? AuthenticationType::PERMANENT : AuthenticationType::TEMPORARY;
    }
    if (LocalSettings::UserName() == LocalSettings::UserUid()) {
        return AuthenticationType::ANONYMOUS;
    }
    if (sessionDataModel && sessionDataModel->errorno() == ERRORNO_AUTHENTICATION_FAILED) {
        return AuthenticationType::ANONYMOUS;
    }
    return AuthenticationType::PERMANENT;
}

// Guards the first() calls of the account operations, as first() must not be called on an empty
// list.
bool SessionControllerModule::HasSessionServer(const QString &operation) const
{
    if (sessionData && discoveredServers && discoveredServers->server() && !discoveredServers->server()->isEmpty()) {
        return true;
    }
    Log(QStringLiteral("SessionControllerModule : ") + operation + QStringLiteral(" : Error"),
        QStringLiteral("no server to ask: no session has been opened"));
    return false;
}

QCoro::Task<std::shared_ptr<Types::Session::CaptchaDataModel>> SessionControllerModule::ReloadCaptcha()
{
    if (!HasSessionServer(QStringLiteral("ReloadCaptcha"))) {
        co_return {};
    }
    Api::User::UserAPI user;
    // Awaited here instead of passing the task on, so that the local user object lives until the
    // request has finished.
    co_return co_await user.GetCaptcha(discoveredServers->server()->first(), sessionData->session_id());
}

QCoro::Task<std::shared_ptr<Types::Requests::ErrorResponseModel>>
SessionControllerModule::RegisterNewAccount(QString username, QString email, QString password,
                                            QString captcha_challenge, QString captcha_solution)
{
    if (!HasSessionServer(QStringLiteral("RegisterNewAccount"))) {
        co_return {};
    }
    Api::User::UserAPI user;
    co_return co_await user.RegisterNewAccount(discoveredServers->server()->first(), sessionData->session_id(),
                                               username, email, password, captcha_challenge, captcha_solution);
}

// Logs in to Facebook, offers the token to the service and yields a model only when the service
// reports the account as in use. Other outcomes, a successful update included, give null.
QCoro::Task<std::shared_ptr<FacebookUpdateModel>> SessionControllerModule::GetFacebookCredential()
{
    Platform::FBSession &facebookSession = Platform::FBSession::ActiveSession();
    facebookSession.set_FBAppId(Platform::InstallationConfig::Current()->PackageValue(QStringLiteral("FacebookAppId")));
    facebookSession.set_WinAppId(DeviceInfo::AppWinAppId());
    const Platform::FBPermissions permissions{QStringLiteral("public_profile"), QStringLiteral("user_friends"),
                                              QStringLiteral("email")};
    const Platform::FBResult login =
        co_await facebookSession.LoginAsync(permissions, Platform::SessionLoginBehavior::WebAuth);
    // The login is tested first, so a failed or cancelled one does not also log a missing server.
    if (!login.Succeeded || !HasSessionServer(QStringLiteral("GetFacebookCredential"))) {
        co_return {};
    }

    const QString accessToken = facebookSession.AccessTokenData().AccessToken;
    Api::User::FacebookAPI facebook;
    const Api::Requests::HttpResponse response =
        co_await facebook.Update(accessToken, true, discoveredServers->server()->first(), sessionData->session_id());
    const auto model = ObjectConverter::Deserialize<FacebookUpdateModel>(response.JsonData);
    // 400 with 6: the login belongs to a service account already, which its password signs in to.
    IWavoretClient *client = Core::WavoretClient();
    if (!model || response.HttpStatus != 400 || model->errorno() != ERRORNO_FACEBOOK_ACCOUNT_IN_USE || !client) {
        co_return {};
    }
    const QString title = Localization::GetString(QStringLiteral("facebookAPI_dialogueAccountInUse_Title"));
    const QString message = Localization::GetString(QStringLiteral("facebookAPI_dialogueAccountInUse_Message"));
    const QString entered = co_await client->PromptPasswordInput(title, message);
    // No password entered, or an empty one, counts as giving up.
    if (entered.isEmpty()) {
        co_return {};
    }
    model->set_password(entered);
    co_return model;
}

} // namespace Wavoret::Shared::ViewModel::Modules::Session
