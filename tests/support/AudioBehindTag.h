#pragma once
// The audio of a file behind the ID3v2 tag at its start (the whole file when it has none), to
// compare a tagged recording with the bytes the station sent.

#include <QByteArray>

namespace Wavoret::Testing {

inline QByteArray AudioBehindTag(const QByteArray &file)
{
    if (!file.startsWith("ID3") || file.size() < 10) {
        return file;
    }
    // The tag's size is a 28-bit number in four bytes of seven bits each.
    const qint64 size = (qint64(file[6] & 0x7f) << 21) | (qint64(file[7] & 0x7f) << 14) | (qint64(file[8] & 0x7f) << 7)
                        | qint64(file[9] & 0x7f);
    return file.mid(10 + size);
}

} // namespace Wavoret::Testing
