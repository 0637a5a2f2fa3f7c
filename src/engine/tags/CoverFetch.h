#pragma once
// Fetches a cover picture over HTTP or HTTPS. Callable from any thread: the request runs on the
// main event loop (where network objects live) and the caller resumes in its own context.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace Wavoret::Common::ShoutCast {

class CoverFetch {
public:
    // A cover larger than this is not taken: it would sit in every tag and in memory while tagging.
    static constexpr qint64 MAX_COVER_BYTES = 8 * 1024 * 1024;
    static constexpr int TIMEOUT_MS = 30000;

    // Only absolute http and https addresses are fetched.
    static bool IsFetchable(const QString &address);

    // The body of a successful GET; nothing for an address that is not fetchable, a network or
    // HTTP error, a time-out or a body over MAX_COVER_BYTES.
    static QCoro::Task<std::optional<QByteArray>> Get(QString address);
};

} // namespace Wavoret::Common::ShoutCast
