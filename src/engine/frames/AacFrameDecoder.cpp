/*
 * Walks from sync to sync through the piece and returns the first header confirmed by the one that
 * follows its frame. It keeps no state, so each call judges its piece alone.
 */
#include "AacFrameDecoder.h"

#include "BitTools.h"

namespace Wavoret::Common::ShoutCast {

std::optional<AacpFrame> AacFrameDecoder::AddFilePiece(const QByteArray &audioData)
{
    if (audioData.isEmpty()) {
        return std::nullopt;
    }
    // The sync is 12 bits long, so the pattern serves as its own mask and the low four bits of the
    // second byte are ignored.
    const QByteArray sync(reinterpret_cast<const char *>(AacpFrame::SyncBytes.data()), AacpFrame::SyncBytes.size());
    const qsizetype headerSize = AacpFrame::FrameHeaderSize;
    int i = BitTools::FindBitPattern(audioData, sync, sync, 0);
    while (i >= 0) {
        if (i + headerSize > audioData.size()) {
            return std::nullopt;
        }
        const QByteArray header = audioData.mid(i, headerSize);
        if (AacpFrame::IsValidFrame(header)) {
            const AacpFrame frame(header);
            const qsizetype next = qsizetype(i) + frame.FrameSize();
            // The successor is not fully in the data, so this candidate cannot be confirmed and
            // the search ends.
            if (next + headerSize > audioData.size()) {
                return std::nullopt;
            }
            const QByteArray successor = audioData.mid(next, headerSize);
            if (AacpFrame::IsValidFrame(successor) && AacpFrame(successor).Equals(frame)) {
                return frame;
            }
        }
        if (i + 1 >= audioData.size()) {
            return std::nullopt;
        }
        i = BitTools::FindBitPattern(audioData, sync, sync, i + 1);
    }
    return std::nullopt;
}

} // namespace Wavoret::Common::ShoutCast
