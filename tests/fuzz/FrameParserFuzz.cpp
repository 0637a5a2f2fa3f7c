// Station audio: the MPEG frame statistics and the ADTS frame search over arbitrary bytes, as the
// reader runs them on the first pack of a stream.

#include "engine/frames/AacFrameDecoder.h"
#include "engine/frames/Mp3ByteDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray piece(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    Wavoret::Common::ShoutCast::Mp3ByteDecoder mp3;
    mp3.AddFilePiece(piece, piece.size());
    for (const auto &frame : mp3.Frames()) {
        if (frame.m_uiCntBytes < 0 || frame.m_iBitrateKbps == 0) {
            std::abort();  // only frames with a real bit rate pass the header test
        }
    }
    if (mp3.AvgBitrate() < 0 || mp3.SampleRate() < 0) {
        std::abort();
    }

    const auto adts = Wavoret::Common::ShoutCast::AacFrameDecoder::AddFilePiece(piece);
    if (adts && adts->FrameSize() > piece.size()) {
        std::abort();
    }
    return 0;
}
