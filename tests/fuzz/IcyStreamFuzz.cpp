// Station input as the connection and the reader take it, from arbitrary bytes. The first byte picks:
// even, a response header collected byte by byte and then classified; odd, a stream of packs (interval
// from the second byte) each followed by a length byte and its metadata block, every title decoded.

#include "engine/connection/IcyResponse.h"
#include "engine/reader/IcyMetadataBlock.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

using namespace Wavoret::Controller::Stream;

namespace {

void Header(const std::uint8_t *data, std::size_t size)
{
    IcyResponse response;
    bool ended = false;
    for (std::size_t i = 0; i < size && !ended && !response.Full(); ++i) {
        ended = response.AddHeaderByte(static_cast<char>(data[i]));
    }
    if (!ended) {
        return;
    }
    try {
        const ConnectionResult result = response.Classify(response.Header());
        if (result[0] == IcyResponse::REDIRECTED && QUrl(result[1]).scheme() != QLatin1String("http")) {
            __builtin_trap();
        }
        if (result[0] == IcyResponse::ACCEPTED && result[2] != response.Header()) {
            __builtin_trap();
        }
    } catch (const std::invalid_argument &) {
    }
}

void Stream(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    const std::size_t metaint = 1 + data[0] % 64;
    std::size_t at = 1 + metaint;
    while (at < size) {
        const quint32 blockSize = IcyMetadataBlock::SizeOf(static_cast<char>(data[at++]));
        if (blockSize > size - at) {
            return;
        }
        const QByteArray block(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(blockSize));
        const QString title = IcyMetadataBlock::Base64Title(block);
        if (QByteArray::fromBase64(title.toLatin1()).size() > block.size()) {
            __builtin_trap();
        }
        at += blockSize + metaint;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        Header(data + 1, size - 1);
    } else {
        Stream(data + 1, size - 1);
    }
    return 0;
}
