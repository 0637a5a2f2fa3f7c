#pragma once
// The signed headers of one service request: the time stamp, the user id, and an HMAC-SHA1 over
// the request's path and query as sent, the time stamp and the user id, under the installation's key.

#include "TimeUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Wavoret::Common {

class AuthorizationHeaders {
public:
    using Header = std::pair<QByteArray, QByteArray>;

    explicit AuthorizationHeaders(TimeUtils timeUtils = TimeUtils()) : timeUtils(std::move(timeUtils)) {}

    // "X-VTK-Timestamp", "X-VTK-UID" and "Authorization" for the address, in the order they are
    // sent after "Host"; nothing when the signing key is missing or unusable.
    std::optional<QList<Header>> SignedHeaders(const QString &url);

    // The value of one header; "Authorization" signs with the time stamp of the last
    // "X-VTK-Timestamp", so that one comes first. Nothing when the signature cannot be made.
    std::optional<QString> GetHeaderByName(const QString &headerName, const QString &serverPath);
    QString GetCurrentTimestamp();
    // The path and query as the HTTP request line carries them; empty text for no address.
    static QString GetCurrentPath(const QString &serverPath);

private:
    TimeUtils timeUtils;
    QString timestamp;
};

} // namespace Wavoret::Common
