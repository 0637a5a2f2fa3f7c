#pragma once
// The outcome of one web-service request: status 0 and empty text when nothing came back or the
// request was held back.

#include <QString>

namespace Wavoret::Api::Requests {

struct HttpResponse {
    bool IsOkay = false;
    bool IsRediscoveryNeeded = false;
    QString JsonData = QStringLiteral("");
    qint32 HttpStatus = 0;

    // A service-level error record in the text.
    bool IsCustomErrorsPresents() const { return JsonData.contains(QLatin1String("errorno")); }
};

} // namespace Wavoret::Api::Requests
