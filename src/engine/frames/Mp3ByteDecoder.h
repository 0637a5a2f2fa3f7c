#pragma once
// Scans a piece of an MPEG audio stream for frame headers and keeps frame statistics (bit rate,
// sample rate, stereo), so a station's format can be learnt from its first pack.

#include "SMp3Frame.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace Wavoret::Common::ShoutCast {

class Mp3ByteDecoder {
public:
    Mp3ByteDecoder();

    void AddFilePiece(const QByteArray &pData, qint64 ulDataLength);

    bool IsValidFrame(const std::uint8_t *pFrame) const;
    int GetFrameTypeComboIdx(const std::uint8_t *pFrame) const;
    // The frame a valid header describes, its padding and channel mode included.
    SMp3Frame FrameAt(const std::uint8_t *pFrame) const;

    void PreparseStream();
    bool FindNextFrameInBuffer();
    void ParseNextFrame();
    void ComputeStatistics();

    std::int32_t AvgBitrate() const { return avgBitrate; }
    std::int32_t MinBitrate() const { return minBitrate; }
    std::int32_t MaxBitrate() const { return maxBitrate; }
    bool IsStereo() const { return hasStereoFrames; }
    std::int32_t SampleRate() const;
    const std::vector<SMp3Frame> &Frames() const { return framesArray; }
    std::int32_t MismatchingValidFrames() const { return countMismatchingValidFrames; }

private:
    // A valid header found by the pre-parse.
    struct Header {
        qint64 at;
        int type;
    };

    const std::uint8_t *At(qint64 index) const;
    // The frame a header gives, without its channel mode and padding.
    SMp3Frame DescribeHeader(const std::uint8_t *h) const;
    // Adds what DescribeHeader leaves out.
    static SMp3Frame Completed(SMp3Frame frame, const std::uint8_t *h);

    // [0 MPEG-1, 1 MPEG-2 and 2.5][layer field][bitrate index], kbit/s
    std::array<std::array<std::array<std::int32_t, 16>, 4>, 2> BITRATES;
    // [version field][sample-rate index], Hz
    std::array<std::array<std::int32_t, 4>, 4> SAMPLERATES;

    std::vector<SMp3Frame> framesArray;
    std::int32_t avgBitrate = 0;
    std::int32_t minBitrate = 0;
    std::int32_t maxBitrate = 0;
    bool hasStereoFrames = false;
    QByteArray parcedBuffer;
    qint64 bufferSize = 0;
    qint64 idexFrameStart = 0;
    // Every valid header of the buffer in order, so that the frame walk need not scan it again.
    std::vector<Header> headers;
    std::size_t nextHeader = 0;
    int describedKey = -1;
    SMp3Frame described;
    std::int32_t mostFrequentFrameType = 0;
    std::int32_t countMismatchingValidFrames = 0;
};

} // namespace Wavoret::Common::ShoutCast
