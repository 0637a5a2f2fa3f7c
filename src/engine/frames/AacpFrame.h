#pragma once
// One ADTS frame header of an AAC or HE-AAC stream: channels, sampling rate, frame size and the
// largest bit rate that format allows.

#include <QByteArray>

#include <array>
#include <cstdint>

namespace Wavoret::Common::ShoutCast {

class AacpFrame {
public:
    static constexpr int FrameHeaderSize = 7;
    static constexpr std::array<std::uint8_t, 2> SyncBytes{0xFF, 0xF0};
    static constexpr int syncValue = 0xFFF;
    static constexpr std::array<std::int32_t, 16> sampleRateTable{
        96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350, 0, 0, -1};
    static constexpr std::array<std::int32_t, 16> numberOfChannelsTable{0, 1, 2, 3, 4, 5, 6, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int bitsPerBlock = 6144;
    static constexpr int samplesPerBlock = 1024;

    // frameHeader holds at least FrameHeaderSize bytes.
    explicit AacpFrame(const QByteArray &frameHeader);

    // Throws std::invalid_argument("frameHeader") for a null or short header.
    static bool IsValidFrame(const QByteArray &frameHeader);
    static std::int32_t ParseChannel(const QByteArray &frameHeader);
    static std::int32_t ParseSampleRate(const QByteArray &frameHeader);
    static std::int32_t ParseFrameSize(const QByteArray &frameHeader);
    static std::int32_t CalculateBitRate(std::int32_t sampleRate, std::int32_t numberOfChannels);

    std::int32_t NumberOfChannels() const { return numberOfChannels; }
    std::int32_t BitRate() const { return bitRate; }
    std::int32_t SamplingRate() const { return samplingRate; }
    std::int32_t FrameSize() const { return frameSize; }

    bool Equals(const AacpFrame &other) const;
    bool operator==(const AacpFrame &other) const { return Equals(other); }
    std::int32_t GetHashCode() const;

private:
    std::int32_t numberOfChannels = 0;
    std::int32_t bitRate = 0;
    std::int32_t samplingRate = 0;
    std::int32_t frameSize = 0;
};

} // namespace Wavoret::Common::ShoutCast
