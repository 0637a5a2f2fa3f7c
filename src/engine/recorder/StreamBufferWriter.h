#pragma once
// Holds the packs that arrive while a song-cutting action runs, so that they reach the ring in
// arrival order once it has finished. Safe for use from several threads.

#include <QByteArray>

#include <deque>
#include <mutex>
#include <optional>

namespace Wavoret::Controller::Stream::Streaming {

class StreamBufferWriter {
public:
    void StoreBytes(const QByteArray &recordBytes);
    // The oldest pack; nothing when the queue is empty.
    std::optional<QByteArray> GetBytes();
    void ClearBuffer();
    bool IsFilled() const;

private:
    mutable std::mutex mutex;
    std::deque<QByteArray> recordBuffer;
};

} // namespace Wavoret::Controller::Stream::Streaming
