/*
 * A first-in, first-out queue behind one mutex: StoreBytes adds at the back and GetBytes takes
 * from the front, testing for emptiness and removing under the same lock.
 */
#include "StreamBufferWriter.h"

namespace Wavoret::Controller::Stream::Streaming {

void StreamBufferWriter::StoreBytes(const QByteArray &recordBytes)
{
    std::lock_guard lock(mutex);
    recordBuffer.push_back(recordBytes);
}

std::optional<QByteArray> StreamBufferWriter::GetBytes()
{
    std::lock_guard lock(mutex);
    if (recordBuffer.empty()) {
        return std::nullopt;
    }
    // Moved out before pop_front destroys the element, which avoids copying the audio.
    QByteArray bytes = std::move(recordBuffer.front());
    recordBuffer.pop_front();
    return bytes;
}

void StreamBufferWriter::ClearBuffer()
{
    std::lock_guard lock(mutex);
    recordBuffer.clear();
}

bool StreamBufferWriter::IsFilled() const
{
    std::lock_guard lock(mutex);
    return !recordBuffer.empty();
}

} // namespace Wavoret::Controller::Stream::Streaming
