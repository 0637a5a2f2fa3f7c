// Station input: the value lookups of a response header and the title of an in-band metadata block,
// from arbitrary bytes. The first byte picks which.

#include "engine/connection/IcyAnalyzer.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const Wavoret::Common::IcyAnalyzer::IcyAnalyzer icy;
    if (data[0] % 2 == 0) {
        // the header as the connection reads it: anything beyond ASCII is one replacement character
        QString header;
        for (const char c : bytes) {
            const auto value = static_cast<unsigned char>(c);
            header.append(value < 0x80 ? QChar(value) : QChar(QChar::ReplacementCharacter));
        }
        try {
            icy.GetIcyMetaint(header);
        } catch (const std::invalid_argument &) {
        }
        try {
            icy.GetIcyBitrate(header);
        } catch (const std::invalid_argument &) {
        }
        try {
            icy.GetIcyStreamType(header);
        } catch (const std::invalid_argument &) {
        }
    } else {
        const QString title = icy.GetIcyTegChangeName(QString::fromLatin1(bytes));
        if (title.size() > bytes.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
