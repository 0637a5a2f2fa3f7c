#pragma once
// Opens a session on one server: anonymous (the user id and its derived password) or signed in.

#include "common/TimeUtils.h"
#include "model/enums/DirectoryEnums.h"
#include "model/session/SessionDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Api::Session {

class SessionAPI {
public:
    explicit SessionAPI(Common::TimeUtils timeUtils = Common::TimeUtils()) : timeUtils(std::move(timeUtils)) {}

    // The answer whatever the status, so that the caller sees errorno (7: the credentials were
    // refused); null only for an empty or unreadable answer. A null oldSession sends none.
    QCoro::Task<std::shared_ptr<Types::Session::SessionDataModel>> NewSession(Common::HttpRequestSpace space,
                                                                              QString userName, QString userPassword,
                                                                              QString userUid, QString machineUid,
                                                                              QString wavoretServer, QString oldSession);

private:
    Common::TimeUtils timeUtils;
};

} // namespace Wavoret::Api::Session
