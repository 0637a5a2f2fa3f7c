/*
 * Sets the success and rediscovery flags of an answer from its HTTP status and, for 401 to 499,
 * from the error record in its text.
 */
#include "GeneralErrors.h"

#include "common/ObjectConverter.h"
#include "model/requests/ErrorResponseModel.h"

namespace Wavoret::Api::Requests {

void GeneralErrors::HandleGeneralErrors(HttpResponse &response, bool regularRequestsFreezed)
{
    const qint32 status = response.HttpStatus;
    if (status == 200) {
        response.IsOkay = true;
        return;
    }
    // Status 0, 400, 500 and 501 match no branch and leave both flags untouched.
    if (status >= 401 && status <= 499) {
        const auto error = Common::ObjectConverter::Deserialize<Types::Requests::ErrorResponseModel>(response.JsonData);
        response.IsRediscoveryNeeded =
            error && error->erroraction() == QLatin1String("rediscovery") && !regularRequestsFreezed;
    } else if (status >= 502) {
        response.IsRediscoveryNeeded = true;
    }
}

} // namespace Wavoret::Api::Requests
