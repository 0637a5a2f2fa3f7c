/*
 * Makes request headers by name; SignedHeaders asks GetHeaderByName for its three in turn. The
 * time stamp is the one value kept between those calls: making its header stores it in the object,
 * and making the signature reads it back, so the stamp sent and the stamp signed agree. That field
 * has no lock, so threads must not share one object.
 */
#include "AuthorizationHeaders.h"

#include "CryptografyWorker.h"
#include "common/settings/LocalSettings.h"

#include <QUrl>

namespace Wavoret::Common {

std::optional<QList<AuthorizationHeaders::Header>> AuthorizationHeaders::SignedHeaders(const QString &url)
{
    QList<Header> headers;
    // The order matters: the first pass refreshes the stored time stamp that the third pass signs.
    for (const char *name : {"X-VTK-Timestamp", "X-VTK-UID", "Authorization"}) {
        const std::optional<QString> value = GetHeaderByName(QString::fromLatin1(name), url);
        if (!value) {
            return std::nullopt;
        }
        headers.append({QByteArray(name), value->toUtf8()});
    }
    return headers;
}

std::optional<QString> AuthorizationHeaders::GetHeaderByName(const QString &headerName, const QString &serverPath)
{
    if (headerName == QLatin1String("X-VTK-Timestamp")) {
        return GetCurrentTimestamp();
    }
    if (headerName == QLatin1String("X-VTK-UID")) {
        return Settings::LocalSettings::UserUid();
    }
    if (headerName == QLatin1String("Authorization")) {
        // The parts are joined without separators: path "/a?b=1", stamp "100" and user "u7" are
        // signed as "/a?b=1100u7".
        const QString signedText = GetCurrentPath(serverPath) + timestamp + Settings::LocalSettings::UserUid();
        const std::optional<QString> signature =
            CryptografyWorker::CryptToHmacSHA1(signedText, Settings::LocalSettings::SecurityKey());
        if (!signature) {
            return std::nullopt;
        }
        return QStringLiteral("QRX WEB0001:") + *signature;
    }
    return QStringLiteral("");
}

QString AuthorizationHeaders::GetCurrentTimestamp()
{
    timestamp = timeUtils.getCurrentUtcSeconds();
    return timestamp;
}

QString AuthorizationHeaders::GetCurrentPath(const QString &serverPath)
{
    if (serverPath.isEmpty()) {
        return QStringLiteral("");
    }
    // The same form Qt's HTTP client puts into the request line.
    QUrl url(serverPath);
    QUrl::FormattingOptions form = QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded;
    // A missing path is signed as "/", so a bare host with "?q=1" gives "/?q=1"; otherwise dot
    // segments are folded, "/a/../b" becoming "/b".
    if (url.path().isEmpty()) {
        url.setPath(QStringLiteral("/"));
    } else {
        form |= QUrl::NormalizePathSegments;
    }
    return QString::fromLatin1(url.toEncoded(form));
}

} // namespace Wavoret::Common
