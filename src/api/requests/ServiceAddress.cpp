/*
 * Puts together the HTTPS addresses of service calls, with the API version taken from the local
 * settings.
 */
#include "ServiceAddress.h"

#include "common/settings/LocalSettings.h"

#include <QUrl>

namespace Wavoret::Api::Requests {

// A slash is encoded too, so "a/b" becomes "a%2Fb" and stays one path segment.
QString ServiceAddress::PathValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Only the session id is encoded here; path is appended as given.
QString ServiceAddress::SessionScoped(const QString &server, const QString &sessionId, const QString &path)
{
    return Unscoped(server, PathValue(sessionId)) + path;
}

QString ServiceAddress::Unscoped(const QString &server, const QString &call)
{
    return QStringLiteral("https://") + server + QLatin1Char('/') + Common::Settings::LocalSettings::WavoretAPIVersion() +
           QLatin1Char('/') + call;
}

} // namespace Wavoret::Api::Requests
