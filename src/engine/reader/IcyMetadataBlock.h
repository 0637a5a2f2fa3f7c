#pragma once
// The in-band metadata block that follows every pack of a station's stream: its size from the length
// byte in front of it, and the title it carries, as the reader reports it. Free of sockets, so station
// input can be tested alone.

#include <QByteArray>
#include <QString>

namespace Wavoret::Controller::Stream {

class IcyMetadataBlock {
public:
    static constexpr quint32 ICY_BLOCK_SIZE = 16;

    // Bytes of the block that follows the length byte; 0 when none does.
    static quint32 SizeOf(char lengthByte) { return static_cast<unsigned char>(lengthByte) * ICY_BLOCK_SIZE; }
    // The block's title as Latin-1 bytes in base64.
    static QString Base64Title(const QByteArray &block);
};

} // namespace Wavoret::Controller::Stream
