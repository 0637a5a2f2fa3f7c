#pragma once
// The addresses of the web service. Values that come from outside (session and stream ids, country
// codes) are percent-encoded where they enter an address; a plain value stays as it is.

#include <QString>

namespace Wavoret::Api::Requests {

class ServiceAddress {
public:
    static QString PathValue(const QString &value);
    // "https://" + server + "/" + API version + "/" + session id + path (path starts with "/").
    static QString SessionScoped(const QString &server, const QString &sessionId, const QString &path);
    // "https://" + server + "/" + API version + "/" + call.
    static QString Unscoped(const QString &server, const QString &call);
};

} // namespace Wavoret::Api::Requests
