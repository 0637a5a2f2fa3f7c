#include "StreamFilesHolder.h"

namespace Wavoret::Controller::Stream::Streaming {

QCoro::Task<> StreamFilesHolder::ClearAll()
{
    // Named, not temporaries inside co_await: g++ 12 may destroy those twice.
    const QString radio = QStringLiteral("radio");
    const QString individual = QStringLiteral("individual");
    const QString continual = QStringLiteral("continual");
    co_await streamCutFiles.ClearAll(radio, individual);
    co_await streamContinueFiles.ClearAll(radio, continual);
}

} // namespace Wavoret::Controller::Stream::Streaming
