#pragma once
// The service's error record: the body of every answer that is not a success, and the common part of
// the session, captcha and account answers.

#include "model/Record.h"

namespace Wavoret::Types::Requests {

class ErrorResponseModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ErrorResponseModel, Wavoret::Model::Record, "Wavoret.Types.Requests",
        member(QString, description, {}),
        member(QString, erroraction, {}),
        member(int, errorno, 0),
        member(QString, type, {}))
};

} // namespace Wavoret::Types::Requests
