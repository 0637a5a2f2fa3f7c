/*
 * Reads the fields of an ADTS header by their bit positions through BitTools and looks them up in
 * the tables of the class. IsValidFrame is the check to make before building a frame, as the
 * constructor itself refuses only a null or short header.
 */
#include "AacpFrame.h"

#include "BitTools.h"

#include <stdexcept>

namespace Wavoret::Common::ShoutCast {

namespace {

void RequireHeader(const QByteArray &frameHeader)
{
    if (frameHeader.isNull() || frameHeader.size() < AacpFrame::FrameHeaderSize) {
        throw std::invalid_argument("frameHeader");
    }
}

} // namespace

AacpFrame::AacpFrame(const QByteArray &frameHeader)
    : numberOfChannels(ParseChannel(frameHeader)),
      samplingRate(ParseSampleRate(frameHeader)),
      frameSize(ParseFrameSize(frameHeader))
{
    // Set in the body because bitRate is declared before samplingRate and would be initialized
    // before it in the list above.
    bitRate = CalculateBitRate(samplingRate, numberOfChannels);
}

bool AacpFrame::IsValidFrame(const QByteArray &frameHeader)
{
    RequireHeader(frameHeader);
    return BitTools::MaskBits(frameHeader, 0, 12) == syncValue
        && sampleRateTable[BitTools::MaskBits(frameHeader, 18, 4)] != -1
        && BitTools::MaskBits(frameHeader, 23, 3) != 0;
}

std::int32_t AacpFrame::ParseChannel(const QByteArray &frameHeader)
{
    RequireHeader(frameHeader);
    const int configuration = BitTools::MaskBits(frameHeader, 23, 3);
    return configuration >= 1 && configuration <= 7 ? numberOfChannelsTable[configuration] : -1;
}

std::int32_t AacpFrame::ParseSampleRate(const QByteArray &frameHeader)
{
    RequireHeader(frameHeader);
    // Index 4, for example, gives 44100.
    return sampleRateTable[BitTools::MaskBits(frameHeader, 18, 4)];
}

std::int32_t AacpFrame::ParseFrameSize(const QByteArray &frameHeader)
{
    RequireHeader(frameHeader);
    // In ADTS this length includes the header, so adding it to a frame's start gives the start of
    // the next frame.
    return BitTools::MaskBits(frameHeader, 30, 13);
}

std::int32_t AacpFrame::CalculateBitRate(std::int32_t sampleRate, std::int32_t numberOfChannels)
{
    // 6144 / 1024 is 6 bits per sample and channel: 2 channels at 44100 Hz give 529200.
    return (bitsPerBlock / samplesPerBlock) * numberOfChannels * sampleRate;
}

bool AacpFrame::Equals(const AacpFrame &other) const
{
    // The frame size is left out, since it varies from frame to frame within one stream;
    // GetHashCode leaves it out too.
    return numberOfChannels == other.numberOfChannels && samplingRate == other.samplingRate && bitRate == other.bitRate;
}

std::int32_t AacpFrame::GetHashCode() const
{
    return bitRate + 289 * numberOfChannels + 17 * samplingRate + 83521;
}

} // namespace Wavoret::Common::ShoutCast
