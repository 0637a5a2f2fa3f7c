#pragma once
// Account work within a session: the registration captcha, registering an account, and the client
// information sent after every start.

#include "model/clientinfo/DialogInfo.h"
#include "model/requests/ErrorResponseModel.h"
#include "model/session/CaptchaDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Api::User {

class UserAPI {
public:
    // Each gives the answer whatever the status (error records included); null only for an empty
    // or unreadable answer, as when the request was held back.
    QCoro::Task<std::shared_ptr<Types::Session::CaptchaDataModel>> GetCaptcha(QString wavoretServer, QString sessionID);
    QCoro::Task<std::shared_ptr<Types::Requests::ErrorResponseModel>>
    RegisterNewAccount(QString wavoretServer, QString sessionID, QString username, QString email, QString password,
                       QString captcha_challenge, QString captcha_solution);
    // Sent over HTTPS: the address carries the session id, which is also the event channel's password.
    QCoro::Task<std::shared_ptr<Types::ClientInfo::DialogInfo>> SendClientInfo(QString wavoretServer, QString sessionID);
};

} // namespace Wavoret::Api::User
