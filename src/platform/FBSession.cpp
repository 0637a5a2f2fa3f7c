/*
 * Runs a login through whichever kit UseLoginKit has put in place and keeps the resulting access
 * token in the one process-wide session.
 */
#include "FBSession.h"

#include <QLoggingCategory>

namespace Wavoret::Platform {

namespace {
Q_LOGGING_CATEGORY(lcPlatform, "wavoret.platform")
} // namespace

FBSession &FBSession::ActiveSession()
{
    static FBSession session;
    return session;
}

QCoro::Task<FBResult> FBSession::LoginAsync(FBPermissions permissions, SessionLoginBehavior)
{
    // The old token goes first, so a failed login leaves AccessTokenData empty instead of holding
    // an earlier login's token.
    accessTokenData = {};
    if (!loginKit) {
        qCWarning(lcPlatform) << "FBSession : LoginAsync : not available: this build has no Facebook sign-in kit";
        co_return FBResult{false, QStringLiteral("not available")};
    }
    const std::optional<QString> token = loginKit(permissions);
    if (!token) {
        co_return FBResult{false, QStringLiteral("the login was not completed")};
    }
    accessTokenData.AccessToken = *token;
    co_return FBResult{true, {}};
}

} // namespace Wavoret::Platform
