#pragma once
// The answer to linking a Facebook login: the service account to sign in with.

#include "model/requests/ErrorResponseModel.h"
#include "model/session/FacebookData.h"

namespace Wavoret::Types::Session {

class FacebookUpdateModel : public Wavoret::Types::Requests::ErrorResponseModel {
    Q_OBJECT
    WAVORET_RECORD(FacebookUpdateModel, Requests::ErrorResponseModel, "Wavoret.Types.Session",
        member(QString, wavoretlogin, {}),
        member(record(Wavoret::Types::Session::FacebookData), facebook, {}),
        member(QString, password, {}),
        member(QString, username, {}))
};

} // namespace Wavoret::Types::Session
