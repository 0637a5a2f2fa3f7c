/*
 * Checks how the quiet place in a piece of audio is found, first on samples built by hand and then
 * on encoded streams. The first tests look at the arithmetic: values picked at fixed steps become
 * one probe a second, and the tracker chooses a second from the probes and grades it by threshold
 * level. The tests on streams take the whole path, where a slice is written to a file, converted
 * and measured, and the answer is compared with where the silence was placed. Each of those tests
 * works in a folder of its own, which must be empty afterwards, so a converted file left behind is
 * noticed.
 */
#include "engine/silence/SilenceDetector.h"

#include "AudioFixture.h"
#include "TaskRunner.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Wavoret::Controller::Stream::SilenceDetection;
using namespace Wavoret::Testing;

namespace {

constexpr int BYTES_PER_SECOND = SilenceDetector::byterate;

// Converted audio (after the WAV header) holding one constant sample value per second.
QByteArray SecondsOf(std::initializer_list<std::int16_t> values)
{
    QByteArray data;
    for (const std::int16_t value : values) {
        for (int i = 0; i < BYTES_PER_SECOND / 2; ++i) {
            // The low byte comes first, as in WAV samples of 16 bits; two bytes a sample make half
            // as many samples as bytes.
            data.append(static_cast<char>(value & 0xFF));
            data.append(static_cast<char>((value >> 8) & 0xFF));
        }
    }
    return data;
}

// Offsets of the ADTS frames' starts and their times (1024 samples at 44.1 kHz each).
qint64 AdtsOffsetAt(const QByteArray &aac, double seconds)
{
    // Read as unsigned, since a header byte above 127 would otherwise turn negative and spoil the
    // frame length.
    const auto *b = reinterpret_cast<const std::uint8_t *>(aac.constData());
    qint64 at = 0;
    // The fixed part of an ADTS header has 7 bytes; with fewer left there is no further length to
    // read.
    for (int frame = 0; at + 7 <= aac.size(); ++frame) {
        // Returns the first frame that starts at or after the time: for 3 s that is frame 130, at
        // about 3.02 s.
        if (frame * 1024.0 / 44100.0 >= seconds) {
            return at;
        }
        // The frame length has 13 bits spread over three bytes, 2 + 8 + 3, and includes the
        // header, so adding it leads straight to the next frame.
        at += ((b[at + 3] & 0x03) << 11) | (b[at + 4] << 3) | (b[at + 5] >> 5);
    }
    return aac.size();
}

} // namespace

TEST(SilenceDetector, TracksTheQuietestSecondAcrossThe30Levels)
{
    const SilenceDetector detector;
    struct Case {
        const char *name;
        QByteArray data;
        SilencePoint point;
    };
    // A point lists the second, its byte offset (second times 32,000), the amplitude and the
    // level, counted from 0. The closing 0 in the four-second cases is the quietest value of all
    // but must not win: a fourth probe needs 128,046 bytes and the data ends at 128,000. An empty
    // point means that nothing was quiet enough.
    const Case cases[] = {
        {"equal quiet seconds: the earlier", SecondsOf({5000, 200, 200, 0}), {1, 32000, 200, 0}},
        {"1400 is below the second threshold", SecondsOf({5000, 1500, 1400, 0}), {2, 64000, 1400, 1}},
        {"1450 needs the third threshold", SecondsOf({5000, 1500, 1450, 0}), {2, 64000, 1450, 2}},
        {"a quieter later second wins", SecondsOf({5000, 1000, 200, 0}), {2, 64000, 200, 0}},
        {"second 0 is never chosen", SecondsOf({0, 5000, 5000, 0}), {1, 32000, 5000, 5}},
        {"negative samples count by size", SecondsOf({-5000, -200, -900, 0}), {1, 32000, 200, 0}},
        {"nothing below the top threshold", SecondsOf({32767, 32767, 32767, 0}), {}},
        {"-32768 counts as 32767", SecondsOf({-32768, -32768, -32768, 0}), {}},
        {"too short for a probe after second 0", SecondsOf({0}), {}},
    };
    for (const Case &c : cases) {
        // A single second has 32,000 bytes, fewer than the 32,046 the first probe needs, so that
        // case yields no probe at all.
        EXPECT_EQ(detector.SilenceTracker(c.data.left(128000)), c.point) << c.name;
    }
}

TEST(SilenceDetector, ProbesReadEverySixteenthByteFromOffset44)
{
    const SilenceDetector detector;
    // Loud everywhere but at the bytes the probes read: a shifted step or start shows at once.
    QByteArray data = SecondsOf({30000, 30000, 30000, 30000, 30000});
    for (qsizetype i = SilenceDetector::headerLength; i + 1 < data.size(); i += 16) {
        // These two bytes form the sample 100, while the samples around it stay at 30000.
        data[i] = 100;
        data[i + 1] = 0;
    }
    const auto probes = detector.CreateSilenceProbes(data.left(128000));
    ASSERT_EQ(probes.size(), 3u);
    for (std::size_t k = 0; k < probes.size(); ++k) {
        EXPECT_EQ(probes[k].Seconds, float(k));
        EXPECT_EQ(probes[k].Amplitude, 100);
    }

    // The first probe takes 2001 values (its last at byte 32044), every later one 2000.
    struct Case {
        qsizetype size;
        std::size_t probes;
    };
    // The sizes come in pairs around a limit: at 32,044 bytes the last sample of the first probe
    // is missing, and two bytes more complete it. Each further probe needs another 32,000.
    for (const Case c : {Case{32044, 0}, Case{32046, 1}, Case{64044, 1}, Case{64046, 2}, Case{128046, 4}}) {
        EXPECT_EQ(detector.CreateSilenceProbes(data.left(c.size)).size(), c.probes) << c.size;
    }
}

TEST(SilenceDetector, MedianAndAbsoluteValue)
{
    EXPECT_EQ(SilenceDetector::GetMedian({4, 1, 3, 2}), 3);  // the upper median of an even count
    EXPECT_EQ(SilenceDetector::GetMedian({7}), 7);
    EXPECT_EQ(SilenceDetector::GetMedian({9, 9, 1, 1, 5}), 5);
    // 16 bits have no positive 32768, so the lowest value is capped at the highest.
    EXPECT_EQ(SilenceDetector::SafeAbs(-32768), 32767);
    EXPECT_EQ(SilenceDetector::SafeAbs(-1), 1);
    EXPECT_EQ(SilenceDetector::SafeAbs(32767), 32767);
}

// Real streams: a tone of 3 s, 3 s of silence, a tone of 5 s, encoded as a station would send it.
class SilenceInStreams : public ::testing::Test {
protected:
    // The streams are encoded once for the whole suite and kept in memory; the tests only read
    // slices of them.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString wav = MakeToneSilenceTone(folder->path(), 3, 3, 5);
        mp3 = ReadAll(EncodeMp3(wav, folder->filePath(QStringLiteral("stream.mp3"))));
        aac = ReadAll(EncodeAdts(wav, folder->filePath(QStringLiteral("stream.aac"))));
    }
    static void TearDownTestSuite() { folder.reset(); }

    // Byte offset of a stream time: constant bit rate for MP3, frame by frame for ADTS.
    static qint64 OffsetAt(bool isAac, double seconds)
    {
        // 16000 bytes a second is 128 kbit/s, so a time in the MP3 stream is a plain
        // multiplication.
        return isAac ? AdtsOffsetAt(aac, seconds) : qint64(seconds * 16000);
    }

    // Measures the slice of the stream [from, to) the way song cutting hands it over.
    std::optional<SilencePoint> Measure(const QByteArray &slice)
    {
        const QString input = QDir(work.path()).filePath(QStringLiteral("~bXAz-slice"));
        EXPECT_TRUE(WriteAll(input, slice));
        // The answer has two layers: the outer one says whether the task finished, the inner one
        // whether it found a point.
        auto point = RunTask(detector.GetSilenceCharacteristic(input, QStringLiteral("WAV"),
                                                               QStringLiteral("~d2F2-slice"), work.path()));
        EXPECT_TRUE(point.has_value()) << "measurement did not finish";
        // The input is removed first, so anything still in the folder was left by the measurement.
        QFile::remove(input);
        EXPECT_TRUE(QDir(work.path()).isEmpty()) << "the converted file was left behind";
        return point.value_or(std::nullopt);
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QByteArray mp3;
    static inline QByteArray aac;
    QTemporaryDir work;
    SilenceDetector detector;
};

TEST_F(SilenceInStreams, PointLandsInTheSilence)
{
    ASSERT_FALSE(mp3.isEmpty());
    ASSERT_FALSE(aac.isEmpty());
    struct Case {
        const char *name;
        bool isAac;
        double from;  // the slice is four seconds from here, starting inside a frame
        bool silent;
    };
    // The silence lies from 3 s to 6 s. A slice from 2.2 s has its second 1 at 3.2 to 4.2 s, fully
    // quiet. From 1.3 s, second 1 still begins in the tone and second 2, at 3.3 to 4.3 s, is the
    // first quiet one. From 6.5 s there is only the last tone.
    const Case cases[] = {
        {"MP3, silence from the second second", false, 2.2, true},
        {"MP3, silence in the third second", false, 1.3, true},
        {"MP3, tone only", false, 6.5, false},
        {"AAC, silence from the second second", true, 2.2, true},
        {"AAC, silence in the third second", true, 1.3, true},
        {"AAC, tone only", true, 6.5, false},
    };
    for (const Case &c : cases) {
        const QByteArray &stream = c.isAac ? aac : mp3;
        // Five bytes past a frame's start the slice opens with a broken frame, so the decoder has
        // to find the next one by itself.
        const qint64 begin = OffsetAt(c.isAac, c.from) + 5;
        const qint64 end = OffsetAt(c.isAac, c.from + 4);
        const std::optional<SilencePoint> point = Measure(stream.mid(begin, end - begin));
        ASSERT_TRUE(point.has_value()) << c.name;
        if (c.silent) {
            EXPECT_EQ(point->SilenceThresholdLevel, 0) << c.name;
            // Turns the second inside the slice back into a time of the stream, to compare it with
            // the silence.
            const double at = c.from + point->SecondsToPoint;
            EXPECT_GE(at, 3.0) << c.name;
            EXPECT_LT(at, 6.0) << c.name;
        } else {
            // A tone still gives a point, its least loud second, but at a high level; the level is
            // what tells the two apart.
            EXPECT_GE(point->SilenceThresholdLevel, 8) << c.name << ": a tone is not silence";
        }
    }
}

TEST_F(SilenceInStreams, NothingForSlicesThatCannotBeMeasured)
{
    QByteArray noise(64000, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i) {
        // A fixed pattern and not random bytes, so each run measures the same input.
        noise[i] = static_cast<char>((i * 7919) % 253);
    }
    struct Case {
        const char *name;
        QByteArray slice;
        QString format;
    };
    // 300 bytes are less than 20 ms of this stream, far from the second a probe needs. The last
    // slice holds four good seconds, so only the format asked for can stop it.
    const Case cases[] = {
        {"a few frames only", mp3.mid(20000, 300), QStringLiteral("WAV")},
        {"not audio", noise, QStringLiteral("WAV")},
        {"empty", QByteArray(), QStringLiteral("WAV")},
        {"no such target format", mp3.mid(20000, 64000), QStringLiteral("MP3")},
    };
    for (const Case &c : cases) {
        const QString input = QDir(work.path()).filePath(QStringLiteral("~bXAz-slice"));
        ASSERT_TRUE(WriteAll(input, c.slice));
        const auto point = RunTask(detector.GetSilenceCharacteristic(input, c.format, QStringLiteral("~d2F2-slice"), work.path()));
        // The task must finish and say that there is no point; one that never finishes would be a
        // different failure.
        ASSERT_TRUE(point.has_value()) << c.name;
        EXPECT_FALSE(point->has_value()) << c.name;
        QFile::remove(input);
        EXPECT_TRUE(QDir(work.path()).isEmpty()) << c.name << ": the converted file was left behind";
    }
    // An input file that does not exist also ends in an answer without a point.
    const auto missing = RunTask(detector.GetSilenceCharacteristic(work.filePath(QStringLiteral("gone")), QStringLiteral("WAV"),
                                                                   QStringLiteral("~d2F2-slice"), work.path()));
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->has_value());
}
