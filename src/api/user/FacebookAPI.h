#pragma once
// Links a Facebook sign-in to the session. The answer is handed back as it came: the caller reads
// the status and the record itself.

#include "api/requests/HttpResponse.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::User {

class FacebookAPI {
public:
    QCoro::Task<Requests::HttpResponse> Update(QString access_token, bool remap, QString wavoretServer,
                                               QString sessionId);
};

} // namespace Wavoret::Api::User
