#pragma once
// Reading the answer to a new-session request. Its session id is also the event channel's password:
// it is registered as a secret of the log as soon as it is read, and left out of the logged answer.

#include "model/session/SessionDataModel.h"

#include <QString>

#include <memory>

namespace Wavoret::Api::Session {

class SessionAnswer {
public:
    // Null for an empty or unreadable text.
    static std::shared_ptr<Types::Session::SessionDataModel> Read(const QString &jsonData);
    // The answer without its "session_id"; text that is no JSON object is given back as it is.
    static QString Loggable(const QString &jsonData);
};

} // namespace Wavoret::Api::Session
