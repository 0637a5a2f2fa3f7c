#pragma once
// The files a recording holds open: the ring, the cut song being written, the current continuous
// file and the slice written for silence measurement. Empty until the recorder opens them.

#include <QFile>
#include <QString>

#include <memory>

namespace Wavoret::Controller::Stream::Streaming {

struct StreamObjects {
    // One file serves both for random access and as the byte stream over it.
    std::unique_ptr<QFile> idlingStream;
    std::unique_ptr<QFile> realignmentStream;
    std::unique_ptr<QFile> continueStream;
    std::unique_ptr<QFile> silenceStream;
    // The first write into the recording's files that failed (a full disk): the recording ends there.
    QString writeError;
};

} // namespace Wavoret::Controller::Stream::Streaming
