#pragma once
// Fetches a picture (a cover, a tile logo) over HTTP or HTTPS, bounded in size and time. Callable
// from any thread: the request runs on the main event loop (where network objects live) and the
// caller resumes in its own context.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace Wavoret::Common {

class PictureFetch {
public:
    // A larger picture is not taken: it would sit in memory (and in every tag it goes into).
    static constexpr qint64 MAX_PICTURE_BYTES = 8 * 1024 * 1024;
    static constexpr int TIMEOUT_MS = 30000;

    // Only absolute http and https addresses are fetched.
    static bool IsFetchable(const QString &address);

    // The body of a successful GET; nothing for an address that is not fetchable, a network or
    // HTTP error, a time-out or a body over MAX_PICTURE_BYTES.
    static QCoro::Task<std::optional<QByteArray>> Get(QString address);
};

} // namespace Wavoret::Common
