/*
 * Checks the MP3 and AAC header parsers and the bit helpers on byte sequences built by hand,
 * without audio files. Small builders turn header bytes into frames of a known length, and the
 * tests join frames, filler and misleading patterns into pieces for the decoders. Because the
 * lengths are known, the expected counts and offsets can be worked out on paper. The last tests
 * cover the bit reading and pattern search, including the exact errors for bad arguments.
 */
#include "engine/frames/AacFrameDecoder.h"
#include "engine/frames/BitTools.h"
#include "engine/frames/Mp3ByteDecoder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Wavoret::Common::ShoutCast;

namespace {

// Takes ints so that values such as 0xFF need no cast; only the low 8 bits of each are kept.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// A frame: its 4-byte header followed by zero bytes up to its length.
QByteArray Mp3Frame(const QByteArray &header, int length)
{
    return header + QByteArray(length - header.size(), '\0');
}

QByteArray Mp3Frame(std::initializer_list<int> header, int length)
{
    return Mp3Frame(Bytes(header), length);
}

QByteArray Repeat(const QByteArray &frame, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i) {
        out += frame;
    }
    return out;
}

// ADTS header, AAC LC, no CRC.
QByteArray Adts(int sampleRateIndex, int channels, int frameLength)
{
    // Adts(4, 2, 371) gives FF F1 50 80 2E 7F FC, the bytes the MaskBits test reads. The length
    // counts the 7 header bytes and is spread over three bytes: 371 >> 3 is 0x2E, and the
    // remaining 3 goes to the top of the next byte. It has 13 bits, so it must stay below 8192.
    return Bytes({0xFF, 0xF1, 0x40 | (sampleRateIndex << 2) | (channels >> 2), ((channels & 3) << 6) | (frameLength >> 11),
                  (frameLength >> 3) & 0xFF, ((frameLength & 7) << 5) | 0x1F, 0xFC});
}

QByteArray AdtsFrame(int sampleRateIndex, int channels, int frameLength)
{
    QByteArray frame = Adts(sampleRateIndex, channels, frameLength);
    // The filler holds no 0xFF, so no false sync can start inside a frame.
    frame.append(QByteArray(frameLength - frame.size(), '\x11'));
    return frame;
}

// Points into the array without a copy, so the array must outlive the pointer and stay unchanged.
const std::uint8_t *Raw(const QByteArray &b)
{
    return reinterpret_cast<const std::uint8_t *>(b.constData());
}

} // namespace

TEST(Mp3ByteDecoder, FrameLengthsAndRates)
{
    struct Case {
        const char *name;
        QByteArray header;
        int bytes;
        int samples;
        int kbps;
        int hz;
    };
    const Case cases[] = {
        {"MPEG-1 L3 128k 44.1k", Bytes({0xFF, 0xFB, 0x90, 0x00}), 417, 1152, 128, 44100},
        {"MPEG-1 L3 128k 44.1k padded", Bytes({0xFF, 0xFB, 0x92, 0x00}), 418, 1152, 128, 44100},
        {"MPEG-2 L3 64k 22.05k", Bytes({0xFF, 0xF3, 0x80, 0x00}), 208, 576, 64, 22050},
        {"MPEG-1 L1 32k 48k", Bytes({0xFF, 0xFF, 0x14, 0x00}), 32, 384, 32, 48000},
        {"MPEG-1 L2 192k 48k", Bytes({0xFF, 0xFD, 0xA4, 0x00}), 576, 1152, 192, 48000},
        {"MPEG-2.5 L3 8k 8k mono", Bytes({0xFF, 0xE3, 0x18, 0xC0}), 72, 576, 8, 8000},
    };
    for (const Case &c : cases) {
        Mp3ByteDecoder decoder;
        ASSERT_TRUE(decoder.IsValidFrame(Raw(c.header))) << c.name;
        decoder.AddFilePiece(Repeat(Mp3Frame(c.header, c.bytes), 3), 3 * c.bytes);
        ASSERT_EQ(decoder.Frames().size(), 3u) << c.name;
        const SMp3Frame &f = decoder.Frames().front();
        EXPECT_EQ(f.m_uiCntBytes, c.bytes) << c.name;
        EXPECT_EQ(f.m_uiCntSamples, c.samples) << c.name;
        EXPECT_EQ(decoder.AvgBitrate(), c.kbps) << c.name;
        EXPECT_EQ(decoder.SampleRate(), c.hz) << c.name;
        // The top two bits of the fourth byte are the channel mode, and only the value 3 means
        // mono.
        EXPECT_EQ(decoder.IsStereo(), (c.header[3] & 0xC0) != 0xC0) << c.name;
    }
}

TEST(Mp3ByteDecoder, RejectsInvalidHeaders)
{
    // Each header differs from the valid FF FB 90 00 in a single byte, so a failure points to the
    // check for that field.
    const QByteArray invalid[] = {
        Bytes({0xFF, 0xFB, 0x00, 0x00}),  // free format
        Bytes({0xFF, 0xFB, 0xF0, 0x00}),  // bitrate index 15
        Bytes({0xFF, 0xFB, 0x9C, 0x00}),  // sample-rate index 3
        Bytes({0xFF, 0xEB, 0x90, 0x00}),  // version 1
        Bytes({0xFF, 0xF9, 0x90, 0x00}),  // layer 0
        Bytes({0xFE, 0xFB, 0x90, 0x00}),  // no sync
        Bytes({0xFF, 0xDB, 0x90, 0x00}),  // incomplete sync
    };
    Mp3ByteDecoder decoder;
    for (const QByteArray &h : invalid) {
        EXPECT_FALSE(decoder.IsValidFrame(Raw(h))) << QByteArray(h.toHex()).constData();
    }
}

TEST(Mp3ByteDecoder, ParsesOnlyTheMostFrequentFrameType)
{
    // The two kinds differ only in their channel bits and are equally long, so the frame
    // boundaries stay regular and only the choice of type decides the result.
    const QByteArray stereo = Mp3Frame({0xFF, 0xFB, 0x90, 0x00}, 417);
    const QByteArray mono = Mp3Frame({0xFF, 0xFB, 0x90, 0xC0}, 417);
    const struct {
        const char *name;
        QByteArray piece;
        std::size_t frames;
    } cases[] = {
        {"more stereo than mono", Repeat(stereo, 30) + Repeat(mono, 12), 30},
        // stereo's type number is the lower one
        {"as much mono, met first", Repeat(mono, 12) + Repeat(stereo, 12), 12},
    };
    for (const auto &c : cases) {
        Mp3ByteDecoder decoder;
        decoder.AddFilePiece(c.piece, c.piece.size());
        EXPECT_EQ(decoder.Frames().size(), c.frames) << c.name;
        // The 12 mono frames lose in both cases and are counted as valid but mismatching. In the
        // second case the numbers are equal and stereo wins although it comes later, so the order
        // in the piece does not decide a tie.
        EXPECT_EQ(decoder.MismatchingValidFrames(), 12) << c.name;
        EXPECT_TRUE(decoder.IsStereo()) << c.name;
    }
}

TEST(Mp3ByteDecoder, EachFrameKeepsItsOwnPadding)
{
    struct Case {
        const char *name;
        QByteArray plain;
        QByteArray padded;
        int plainBytes;
        int paddedBytes;
    };
    const Case cases[] = {
        {"Layer III", Bytes({0xFF, 0xFB, 0x90, 0x00}), Bytes({0xFF, 0xFB, 0x92, 0x00}), 417, 418},
        {"Layer I pads by 4", Bytes({0xFF, 0xFF, 0x14, 0x00}), Bytes({0xFF, 0xFF, 0x16, 0x00}), 32, 36},
    };
    for (const Case &c : cases) {
        const QByteArray plain = Mp3Frame(c.plain, c.plainBytes);
        const QByteArray padded = Mp3Frame(c.padded, c.paddedBytes);
        // The order covers the changes from plain to padded, padded to padded and padded to plain.
        // In Layer III the third frame starts at 417 + 418 = 835; a decoder that used the first
        // frame's length throughout would look at 834.
        const QByteArray piece = plain + padded + padded + plain + padded + plain;
        Mp3ByteDecoder decoder;
        decoder.AddFilePiece(piece, piece.size());
        ASSERT_EQ(decoder.Frames().size(), 6u) << c.name;
        const int expected[] = {c.plainBytes, c.paddedBytes, c.paddedBytes, c.plainBytes, c.paddedBytes, c.plainBytes};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(decoder.Frames()[i].m_uiCntBytes, expected[i]) << c.name << " frame " << i;
        }
        // Padding must not count as part of the frame type, or half of these frames would be
        // reported as mismatching.
        EXPECT_EQ(decoder.MismatchingValidFrames(), 0) << c.name;
    }
}

TEST(Mp3ByteDecoder, SkipsALeadingId3Tag)
{
    // The tag size has 7 bits in each byte: 2 * 128 + 1 = 257. Read as ordinary bytes it would be
    // 513 and would reach into the first frame.
    QByteArray piece = Bytes({'I', 'D', '3', 3, 0, 0, 0x00, 0x00, 0x02, 0x01});  // 257 bytes of tag
    piece += QByteArray(257, '\0');
    // Replacing four bytes by four keeps the size at 267, the 10 header bytes plus 257. Only the
    // five frames behind the tag may be counted, not this pattern.
    piece.replace(20, 4, Bytes({0xFF, 0xFB, 0x90, 0x00}));  // a header-like pattern inside the tag
    ASSERT_EQ(piece.size(), 267);
    piece += Repeat(Mp3Frame({0xFF, 0xFB, 0x90, 0x00}, 417), 5);
    Mp3ByteDecoder decoder;
    decoder.AddFilePiece(piece, piece.size());
    EXPECT_EQ(decoder.Frames().size(), 5u);
}

TEST(Mp3ByteDecoder, PieceWithoutFrames)
{
    Mp3ByteDecoder decoder;
    // Neither filler without a sync nor an empty piece may leave a frame, and the averages must
    // then be 0.
    decoder.AddFilePiece(QByteArray(4096, '\x55'), 4096);
    decoder.AddFilePiece(QByteArray(), 0);
    EXPECT_TRUE(decoder.Frames().empty());
    EXPECT_EQ(decoder.AvgBitrate(), 0);
    EXPECT_EQ(decoder.SampleRate(), 0);
    EXPECT_FALSE(decoder.IsStereo());
}

TEST(AacpFrame, HeaderFields)
{
    const AacpFrame frame(Adts(4, 2, 371));
    EXPECT_EQ(frame.NumberOfChannels(), 2);
    EXPECT_EQ(frame.SamplingRate(), 44100);
    EXPECT_EQ(frame.FrameSize(), 371);
    EXPECT_EQ(frame.BitRate(), 529200);
    EXPECT_TRUE(AacpFrame::IsValidFrame(Adts(4, 2, 371)));
    EXPECT_TRUE(AacpFrame::IsValidFrame(Adts(13, 1, 100)));  // reserved rates 13, 14 pass
    EXPECT_FALSE(AacpFrame::IsValidFrame(Adts(15, 2, 100)));
    EXPECT_FALSE(AacpFrame::IsValidFrame(Adts(4, 0, 100)));
    // Channel configuration 7 stands for 8 channels; it is the one value here that is not the
    // channel count itself.
    EXPECT_EQ(AacpFrame(Adts(3, 7, 300)).NumberOfChannels(), 8);
    // Frames of one stream vary in length, so the comparison ignores the size but not the
    // channels.
    EXPECT_TRUE(AacpFrame(Adts(4, 2, 300)).Equals(AacpFrame(Adts(4, 2, 371))));
    EXPECT_FALSE(AacpFrame(Adts(4, 2, 300)).Equals(AacpFrame(Adts(4, 1, 300))));
    EXPECT_THROW(AacpFrame::IsValidFrame(QByteArray()), std::invalid_argument);
}

TEST(AacFrameDecoder, PassesOverAFalseSync)
{
    // A false sync whose claimed successor is not a header, then three real frames.
    QByteArray piece = Bytes({0x00, 0x12}) + Adts(4, 2, 40) + QByteArray(60, '\x22');
    // The false header at offset 2 claims 40 bytes, so its successor would be at 42, inside the
    // 0x22 filler that runs up to 69. The real frames start there, and their 48000 Hz sets them
    // apart from the false header's 44100.
    piece += AdtsFrame(3, 2, 300) + AdtsFrame(3, 2, 310) + AdtsFrame(3, 2, 305);
    const auto frame = AacFrameDecoder::AddFilePiece(piece);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->SamplingRate(), 48000);
    EXPECT_EQ(frame->FrameSize(), 300);
}

TEST(AacFrameDecoder, NoConfirmedFrame)
{
    EXPECT_FALSE(AacFrameDecoder::AddFilePiece(QByteArray(1000, '\x22')).has_value());
    // A single frame whose successor would lie beyond the data.
    EXPECT_FALSE(AacFrameDecoder::AddFilePiece(AdtsFrame(4, 2, 300)).has_value());
    // The last byte could begin a sync, but nothing follows it; the search has to give up without
    // reading past the end.
    EXPECT_FALSE(AacFrameDecoder::AddFilePiece(Bytes({0x00, 0xFF})).has_value());
}

TEST(BitTools, MaskBits)
{
    const QByteArray data = Bytes({0xFF, 0xF1, 0x50, 0x80, 0x2E, 0x7F, 0xFC});
    // Bits are numbered from the highest bit of the first byte. Bits 18 to 21 lie in 0x50 and read
    // 0100, the rate index 4; bits 23 to 25 cross from 0x50 into 0x80 and read 010, two channels.
    EXPECT_EQ(BitTools::MaskBits(data, 0, 12), 0xFFF);
    EXPECT_EQ(BitTools::MaskBits(data, 18, 4), 4);
    EXPECT_EQ(BitTools::MaskBits(data, 23, 3), 2);
    // All 32 bits are used, so a set top bit makes the result negative.
    EXPECT_EQ(BitTools::MaskBits(data, 0, 32), static_cast<std::int32_t>(0xFFF15080u));
    EXPECT_EQ(BitTools::MaskBits(data, 7, 2), 3);

    struct Bad {
        QByteArray data;
        int first;
        int size;
        const char *message;
    };
    // A null array and an empty one give different messages. The seven bytes hold 56 bits, so 7
    // bits from bit 50 go one too far, while 33 bits would fit in the data and fail only for the
    // size of the result.
    const Bad bad[] = {
        {QByteArray(), 0, 1, "data"},
        {QByteArray(""), 0, 1, "data array, firstBit, or maskSize are too small"},
        {data, -1, 1, "data array, firstBit, or maskSize are too small"},
        {data, 0, 0, "data array, firstBit, or maskSize are too small"},
        {data, 50, 7, "Attempting to mask outside of the data array"},
        {data, 0, 33, "maskSize is larger than an integer"},
    };
    for (const Bad &b : bad) {
        try {
            BitTools::MaskBits(b.data, b.first, b.size);
            // Reached only when nothing was thrown; otherwise the message is compared word for
            // word.
            ADD_FAILURE() << "no error for " << b.message;
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

TEST(BitTools, FindBitPattern)
{
    const QByteArray ab = Bytes({0xAA, 0xBB});
    const QByteArray full = Bytes({0xFF, 0xFF});
    // The first AA matches and the second breaks the match. The search does not go back to try the
    // second AA as a new start, so the pair at offset 1 is not reported.
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0xAA, 0xAA, 0xBB}), ab, full, 0), -1);
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0x00, 0xAA, 0xBB}), ab, full, 0), 1);
    // The result counts from the start of the data, not from the offset at which the search began.
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0xAA, 0xBB, 0xAA, 0xBB}), ab, full, 1), 2);
    const QByteArray sync = Bytes({0xFF, 0xF0});
    // The mask leaves the low four bits of the second byte out, so F9 matches F0; this is how an
    // ADTS sync is found whatever its flags.
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0x12, 0xFF, 0xF9}), sync, sync, 0), 1);
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0xAA}), ab, full, 0), -1);
    // A mask shorter than the pattern gives "not found", as data shorter than the pattern does;
    // only a start at or beyond the end and missing data throw.
    EXPECT_EQ(BitTools::FindBitPattern(Bytes({0xAA, 0xBB}), ab, Bytes({0xFF}), 0), -1);
    EXPECT_THROW(BitTools::FindBitPattern(Bytes({0xAA, 0xBB}), ab, full, 2), std::out_of_range);
    EXPECT_THROW(BitTools::FindBitPattern(QByteArray(), ab, full, 0), std::invalid_argument);
}
