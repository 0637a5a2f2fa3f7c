/*
 * Checks the figures a stream's info box derives from bit rate, pack size and ring length in
 * minutes, and the identity fields it keeps. A table drives the calculations through ordinary,
 * truncated, zero and very large inputs. A second test covers the cleaned station name, the zeroed
 * ring counters and the session fields that may be replaced later.
 */
#include "engine/box/StreamInfoBox.h"

#include <gtest/gtest.h>

#include <cstdint>

using Wavoret::Controller::Stream::Streaming::StreamInfoBox;

namespace {

// Takes the bit rate before the pack size, while the constructor wants the pack size first. Both
// have the same type, so a swap would compile without complaint.
StreamInfoBox Box(std::int32_t bitRate, std::int32_t metaInt, std::int32_t minutes)
{
    return StreamInfoBox(QStringLiteral("session"), QStringLiteral("api.example"), QStringLiteral("stream"),
                         QStringLiteral("guid"), QStringLiteral(".mp3"), metaInt, bitRate, minutes,
                         QStringLiteral("Station"), QStringLiteral("http://cover"));
}

} // namespace

TEST(StreamInfoBox, RingAndSilenceFollowFromRatesAndPacks)
{
    struct Case {
        const char *name;
        std::int32_t bitRate, metaInt, minutes;
        std::int32_t byteRate;
        std::int64_t packs, ringBytes, hourBytes;
        std::int32_t silenceBytes, leftBytes, rightBytes, totalBytes;
    };
    // In the second row 128000 / 8 = 16000 bytes per second, and 30 minutes make 28,800,000 bytes.
    // Dividing by 16384 gives 1757.8, cut to 1757 packs, or 28,786,688 bytes. Silence is 0.75 s =
    // 12000 bytes, and each window side is 2 s = 32000. With a pack size of 0 the ring is empty
    // but the hour limit stays.
    const Case cases[] = {
        {"one second per pack", 128000, 16000, 30, 16000, 1800, 28'800'000, 57'600'000, 12000, 32000, 32000, 64000},
        {"ring cut down to whole packs", 128000, 16384, 30, 16000, 1757, 28'786'688, 57'600'000, 12000, 32000, 32000,
         64000},
        {"byte rate and windows truncated", 127999, 8192, 30, 15999, 3515, 28'794'880, 57'596'400, 11999, 31998, 31998,
         63996},
        {"no bit rate", 0, 16000, 30, 0, 0, 0, 0, 0, 0, 0, 0},
        {"pack longer than the ring time", 8000, 65536, 1, 1000, 0, 0, 3'600'000, 750, 2000, 2000, 4000},
        {"no metadata interval", 128000, 0, 30, 16000, 0, 0, 57'600'000, 12000, 32000, 32000, 64000},
        // products past 32 bits must not wrap into a negative ring or hour limit
        {"rate beyond 32-bit products", 20'000'000, 16000, 30, 2'500'000, 281'250, 4'500'000'000, 9'000'000'000,
         1'875'000, 5'000'000, 5'000'000, 10'000'000},
    };
    // The byte rate is truncated first and the other figures build on it: 127999 / 8 gives 15999,
    // and 0.75 of that is 11999.25, stored as 11999.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StreamInfoBox box = Box(c.bitRate, c.metaInt, c.minutes);
        EXPECT_EQ(box.ByteRate(), c.byteRate);
        const auto &ring = box.RingParameters();
        EXPECT_EQ(ring.RingLengthInMetaintCount, c.packs);
        EXPECT_EQ(ring.RingLengthInByteCount, c.ringBytes);
        EXPECT_EQ(ring.MaxLengthForContinueRecordingInSeconds, 3600);
        // The hour limit follows from the byte rate alone, 16000 * 3600 = 57,600,000, and is not
        // rounded to whole packs as the ring is.
        EXPECT_EQ(ring.MaxLengthForContinueRecordingInBytes, c.hourBytes);
        const auto &silence = box.SilenceParameters();
        EXPECT_EQ(silence.SilenceLengthInBytes, c.silenceBytes);
        EXPECT_EQ(silence.SearchWindowLeftInBytes, c.leftBytes);
        EXPECT_EQ(silence.SearchWindowRightInBytes, c.rightBytes);
        EXPECT_EQ(silence.TotalSearchWindowInBytes, c.totalBytes);
    }
}

TEST(StreamInfoBox, KeepsIdentityAndStartsAtTheRingsBeginning)
{
    StreamInfoBox box(QStringLiteral("s-1"), QStringLiteral("api1.example"), QStringLiteral("uid-9"),
                      QStringLiteral("7d3f"), QStringLiteral(".aac"), 8192, 64000, 30,
                      QStringLiteral("AC/DC: \"Live\" <24|7>?"), QStringLiteral("http://logo/x.png"));

    // The slash, colon, quotes, angle brackets, bar and question mark are dropped without a
    // replacement, while the spaces stay.
    EXPECT_EQ(box.StationName(), QStringLiteral("ACDC Live 247")) << "a station name becomes part of file names";
    EXPECT_EQ(box.StreamId(), QStringLiteral("uid-9"));
    EXPECT_EQ(box.RecorderGuid(), QStringLiteral("7d3f"));
    EXPECT_EQ(box.StreamFileExtensionType(), QStringLiteral(".aac"));
    EXPECT_EQ(box.StationCover(), QStringLiteral("http://logo/x.png"));
    EXPECT_EQ(box.MetaInt(), 8192);
    EXPECT_EQ(box.BitRate(), 64000);

    const auto &ring = box.RingParameters();
    EXPECT_EQ(ring.RingCounter, 0);
    EXPECT_EQ(ring.RingMetaintStep, 0);
    EXPECT_EQ(ring.CurrentMinPosition, 0);
    EXPECT_EQ(ring.CurrentMaxPosition, 0);
    EXPECT_EQ(ring.ContinueStreamLengthInBytes, 0);
    const auto &silence = box.SilenceParameters();
    // 0.75 and 4.0 are exact in binary floating point, so an exact comparison works here.
    EXPECT_EQ(silence.SilenceLengthInSeconds, 0.75);
    EXPECT_EQ(silence.TotalSearchWindowInSeconds, 4.0);

    // a new session replaces both while the recording goes on
    box.set_SessionId(QStringLiteral("s-2"));
    box.set_WavoretServer(QStringLiteral("api2.example"));
    EXPECT_EQ(box.SessionId(), QStringLiteral("s-2"));
    EXPECT_EQ(box.WavoretServer(), QStringLiteral("api2.example"));
}
