#pragma once
// The Facebook sign-in kit's session, with the kit's calls. The kit itself cannot be built here: a
// login reports "not available" and logs it, unless a kit has been put in place with UseLoginKit.
//
// Used on the user interface thread.

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Wavoret::Platform {

// The permissions a login asks for, in the order given.
using FBPermissions = QStringList;

// How the kit shows its login; the service's sign-in uses the web authentication broker.
enum class SessionLoginBehavior { WebAuth = 1 };

struct FBResult {
    bool Succeeded = false;
    QString ErrorInfo; // why the login failed
};

struct FBAccessTokenData {
    QString AccessToken;
};

class FBSession {
public:
    // The access token of a successful login, or nothing.
    using LoginKit = std::function<std::optional<QString>(const FBPermissions &permissions)>;

    static FBSession &ActiveSession();

    void set_FBAppId(const QString &value) { fbAppId = value; }
    void set_WinAppId(const QString &value) { winAppId = value; }
    const FBAccessTokenData &AccessTokenData() const { return accessTokenData; }

    QCoro::Task<FBResult> LoginAsync(FBPermissions permissions, SessionLoginBehavior behavior);

    // A seam for tests: a kit that answers logins; an empty one puts "not available" back.
    static void UseLoginKit(LoginKit kit) { ActiveSession().loginKit = std::move(kit); }

private:
    FBSession() = default;

    QString fbAppId;
    QString winAppId;
    FBAccessTokenData accessTokenData;
    LoginKit loginKit;
};

} // namespace Wavoret::Platform
