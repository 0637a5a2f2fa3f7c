#pragma once
// The answer to a request for a registration captcha.

#include "model/requests/ErrorResponseModel.h"

namespace Wavoret::Types::Session {

class CaptchaDataModel : public Wavoret::Types::Requests::ErrorResponseModel {
    Q_OBJECT
    WAVORET_RECORD(CaptchaDataModel, Requests::ErrorResponseModel, "Wavoret.Types.Session",
        member(QString, captcha_challenge, {}),
        member(QString, captcha_url, {}))
};

} // namespace Wavoret::Types::Session
