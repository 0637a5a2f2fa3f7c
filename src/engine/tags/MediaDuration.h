#pragma once
// How long an MP3 or ADTS AAC file plays, read from its frames. Reads the file: call it off the user
// interface thread.

#include <QString>

namespace Wavoret::Common::ShoutCast {

class MediaDuration {
public:
    // Milliseconds; 0 for a file that cannot be read or holds no audio frames of a known kind.
    static qint64 Milliseconds(const QString &file);
};

} // namespace Wavoret::Common::ShoutCast
