#pragma once
// Opens the client's session with the web service on every start and restart, and keeps what the
// opening produced: the geo-location, the discovered servers (the first serves every later request)
// and the session answer. Once a record exists it is never replaced: later answers are copied into
// it, because the other modules hold the record objects themselves. Also runs the account
// operations that need an open session and publishes the sign-in state for the interface.
//
// Used on the user interface thread.

#include "SessionPinger.h"

#include "model/clientinfo/DialogInfo.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "model/requests/ErrorResponseModel.h"
#include "model/session/CaptchaDataModel.h"
#include "model/session/DiscoveredServersModel.h"
#include "model/session/FacebookUpdateModel.h"
#include "model/session/GeoDataModel.h"
#include "model/session/SessionDataModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Session {

class SessionControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(bool SignedIn READ SignedIn WRITE set_SignedIn NOTIFY SignedInChanged)
    Q_PROPERTY(QString UserName READ UserName WRITE set_UserName NOTIFY UserNameChanged)
    Q_PROPERTY(QString VisibleUserName READ VisibleUserName WRITE set_VisibleUserName NOTIFY VisibleUserNameChanged)
    Q_PROPERTY(Wavoret::Types::ClientInfo::DialogInfo *DialogInfo READ qml_DialogInfo NOTIFY DialogInfoChanged)

public:
    using GeoDataModel = Types::Session::GeoDataModel;
    using DiscoveredServersModel = Types::Session::DiscoveredServersModel;
    using SessionDataModel = Types::Session::SessionDataModel;

    SessionControllerModule();
    ~SessionControllerModule() override;

    // True when a session with error number 0 is open; loggingIn only picks the busy text.
    QCoro::Task<bool> InitializeNewSession(QString name, QString password, bool loggingIn);
    QCoro::Task<bool> GetNewSession(Common::HttpRequestSpace space, QString userName, QString userPassword);
    // Records whose real flag is false, for an offline start.
    void SetEmptySession();
    // Stores the credentials (the password in the credential store) and derives the sign-in state.
    QCoro::Task<> UpdateSessionUI(QString username, QString password, std::shared_ptr<SessionDataModel> sessionData);
    Common::AuthenticationType GetAuthType(const std::shared_ptr<SessionDataModel> &sessionDataModel) const;

    // The account operations ask the first server within the open session; without one they yield null.
    QCoro::Task<std::shared_ptr<Types::Session::CaptchaDataModel>> ReloadCaptcha();
    QCoro::Task<std::shared_ptr<Types::Requests::ErrorResponseModel>> RegisterNewAccount(QString username,
                                                                                         QString email,
                                                                                         QString password,
                                                                                         QString captcha_challenge,
                                                                                         QString captcha_solution);
    // Null unless the Facebook login is linked to a service account already and the user gave its password.
    QCoro::Task<std::shared_ptr<Types::Session::FacebookUpdateModel>> GetFacebookCredential();

    // Null until the first session opening or SetEmptySession.
    const std::shared_ptr<GeoDataModel> &GeoData() const { return geoData; }
    const std::shared_ptr<DiscoveredServersModel> &DiscoveredServers() const { return discoveredServers; }
    const std::shared_ptr<SessionDataModel> &SessionData() const { return sessionData; }
    bool IsInitialised() const { return isInitialised; }
    Common::SignInTypeResult SignInResultType() const { return signInResultType; }
    Common::AuthenticationType AuthType() const { return authType; }

    // Each setter raises its notification on every set, also when the value did not change.
    bool SignedIn() const { return signedIn; }
    void set_SignedIn(bool value);
    QString UserName() const { return userName; }
    void set_UserName(const QString &value);
    QString VisibleUserName() const { return visibleUserName; }
    void set_VisibleUserName(const QString &value);
    const std::shared_ptr<Types::ClientInfo::DialogInfo> &DialogInfo() const { return dialogInfo; }
    void set_DialogInfo(std::shared_ptr<Types::ClientInfo::DialogInfo> value);

    SessionPinger &Pinger() { return sessionPinger; }

Q_SIGNALS:
    void SignedInChanged();
    void UserNameChanged();
    void VisibleUserNameChanged();
    void DialogInfoChanged();

private:
    void CopyGeoData(const std::shared_ptr<GeoDataModel> &answer);
    void CopyDiscoveredServersData(const std::shared_ptr<DiscoveredServersModel> &answer);
    void CopySessionData(const std::shared_ptr<SessionDataModel> &answer);
    // Whether there is a server to ask within a session; logs the operation's failure when not.
    bool HasSessionServer(const QString &operation) const;
    Types::ClientInfo::DialogInfo *qml_DialogInfo() const;

    SessionPinger sessionPinger;
    bool isInitialised = false;
    std::shared_ptr<GeoDataModel> geoData;
    std::shared_ptr<DiscoveredServersModel> discoveredServers;
    std::shared_ptr<SessionDataModel> sessionData;
    Common::SignInTypeResult signInResultType = Common::SignInTypeResult::SIGN_IN_ANONYMOUS_FAILED;
    bool signedIn = false;
    QString userName;
    QString visibleUserName;
    Common::AuthenticationType authType = Common::AuthenticationType::ANONYMOUS;
    std::shared_ptr<Types::ClientInfo::DialogInfo> dialogInfo;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Session
