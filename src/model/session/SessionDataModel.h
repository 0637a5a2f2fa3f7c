#pragma once
// The answer to a request for a new session: its id (also the password of the event channel), the
// event channel's account and the Facebook identity, if any.

#include "model/requests/ErrorResponseModel.h"
#include "model/session/FacebookData.h"

namespace Wavoret::Types::Session {

class SessionDataModel : public Wavoret::Types::Requests::ErrorResponseModel {
    Q_OBJECT
    WAVORET_RECORD(SessionDataModel, Requests::ErrorResponseModel, "Wavoret.Types.Session",
        member(record(Wavoret::Types::Session::FacebookData), facebook, std::make_shared<FacebookData>()),
        // false only for the stand-in session of an offline start
        member(bool, isSessionReal, true),
        member(QString, jid, QStringLiteral("")),
        member(QString, session_id, QStringLiteral("")),
        member(int, timeout, 0))
};

} // namespace Wavoret::Types::Session
