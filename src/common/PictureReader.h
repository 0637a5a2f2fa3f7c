#pragma once
// Decodes pictures that come from outside (logos, covers) with their size read from the header
// first: a picture larger than MAX_SIDE on a side is refused before any pixel is decoded, as is one
// whose size cannot be read. Callable on any thread.

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace Wavoret::Common {

class PictureReader {
public:
    static constexpr int MAX_SIDE = 4096;

    // Fitted into requested, keeping the proportions and enlarged when smaller; a side of requested
    // that is not positive is free, and a requested size without either side keeps the picture's.
    // Null for what cannot or may not be decoded.
    static QImage Read(QIODevice &device, QSize requested);
    static QImage Read(const QByteArray &picture, QSize requested);
    // At most side pixels wide and high, keeping the proportions; never enlarged.
    static QImage ReadAtMost(const QByteArray &picture, int side);
};

} // namespace Wavoret::Common
