// The reader against the stand-in's stations: both status lines, redirects, refused, forbidden,
// broken and dropping mirrors, and the first title report of each stream.

#include "FakeStation.h"
#include "StandinControl.h"
#include "TaskRunner.h"

#include "engine/reader/ReaderModule.h"

#include <gtest/gtest.h>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using Wavoret::Common::MediaStreamType;
using namespace Wavoret::Testing;

TEST(EngineStations, ConnectReadAndReportTheFirstTitle)
{
    ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
    StandinControl::Call("POST", "/pacing", R"({"mode":"fast"})");
    // A bitRate of 0 in a started row, as for st-08, means the rate is not checked. failedMirrors
    // is the exact number of ConnectionFailed reports expected, so st-05 must start after two
    // failures.
    const struct {
        const char *uid;
        const char *display;
        bool started;
        MediaStreamType type;
        int failedMirrors;
        qint32 bitRate;
        int metaint;
    } cases[] = {
        {"st-01", "MP3", true, MediaStreamType::MP3, 0, 128000, 16000},
        {"st-02", "MP3", true, MediaStreamType::MP3, 1, 128000, 8192},
        {"st-03", "MP3", true, MediaStreamType::MP3, 0, 128000, 32768},
        {"st-04", "AAC", true, MediaStreamType::AAC, 0, 64000, 16000},
        {"st-05", "MP3", true, MediaStreamType::MP3, 2, 192000, 8192},
        {"st-07", "MP3", false, MediaStreamType::UNKNOWN, 1, 0, 0},
        {"st-08", "AAC", true, MediaStreamType::AAC, 0, 0, 8192},
    };
    for (const auto &c : cases) {
        auto reports = std::make_shared<FakeStreamReports>();
        reports->mirrors = StandinControl::Mirrors(QString::fromLatin1(c.uid));
        ASSERT_FALSE(reports->mirrors.isEmpty()) << c.uid;
        auto packLock = std::make_shared<Wavoret::Common::AsyncLock>();
        ReaderModule reader(QStringLiteral("session"), QStringLiteral("server"), QString::fromLatin1(c.uid),
                            QString::fromLatin1(c.display), packLock, reports);
        // A task that yields no value counts as not started.
        ASSERT_EQ(RunTask(reader.StartConnectionToTheStation()).value_or(false), c.started) << c.uid;
        EXPECT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("ConnectionFailed")).size() == c.failedMirrors; }, 5s))
            << c.uid;
        if (c.started) {
            EXPECT_EQ(reader.StreamType(), c.type) << c.uid;
            EXPECT_EQ(reader.IcyMetaint(), static_cast<quint32>(c.metaint)) << c.uid;
            if (c.bitRate) {
                EXPECT_EQ(reader.Id3BitRate(), c.bitRate) << c.uid;
            }
            // The channel is emptied inside the signal itself, as the direct connection runs the
            // slot in the emitting thread. The slot is connected before the channel is started, so
            // the first filled pack already finds it.
            QObject::connect(reader.RecorderChannel(), &DataChannel::OnChannelIsFilled, reader.RecorderChannel(), [&] {
                QByteArray pack;
                reader.RecorderChannel()->GetBytesFromChannel(pack, false);
                reader.RecorderChannel()->NotifyCleared();
            }, Qt::DirectConnection);
            reader.RecorderChannel()->StartStreamChannel();
            ASSERT_TRUE(WaitUntil([&] { return !reports->Calls(QStringLiteral("TagsChanged")).isEmpty(); }, 10s)) << c.uid;
            const QStringList tag = reports->Calls(QStringLiteral("TagsChanged")).first().args;
            // Argument 6 is the stream position of the report. The first title block comes after
            // one full interval of audio, so for st-01 the position is 16000, the same number as
            // the interval.
            EXPECT_EQ(tag.at(6), QString::number(c.metaint)) << c.uid;
            // Arguments 3 and 4 travel as base64 and are decoded before they are measured: the
            // title must not be empty, and the byte sequence is exactly 64 bytes long.
            EXPECT_EQ(QByteArray::fromBase64(tag.at(4).toLatin1()).size(), 64) << c.uid;
            EXPECT_FALSE(QByteArray::fromBase64(tag.at(3).toLatin1()).isEmpty()) << c.uid;
        }
        // Also run for a station that did not start, and before the reader leaves scope at the end
        // of the round.
        RunTask(reader.Destroy());
    }
}

// Reads from st-06 until the reader itself signals that reading failed, then checks how far it got
// and that the end of the connection is reported once.
TEST(EngineStations, ADroppedStreamEndsTheReadingVisibly)
{
    StandinControl::Call("POST", "/pacing", R"({"mode":"fast"})");
    auto reports = std::make_shared<FakeStreamReports>();
    reports->mirrors = StandinControl::Mirrors(QStringLiteral("st-06"));
    auto packLock = std::make_shared<Wavoret::Common::AsyncLock>();
    ReaderModule reader(QStringLiteral("session"), QStringLiteral("server"), QStringLiteral("st-06"),
                        QStringLiteral("MP3"), packLock, reports);
    ASSERT_TRUE(RunTask(reader.StartConnectionToTheStation()).value_or(false));
    bool failed = false;
    QObject::connect(&reader, &ReaderModule::OnStreamReadingFailed, [&] { failed = true; });
    // Only the release of the channel matters here, so the pack is not taken out before
    // NotifyCleared.
    QObject::connect(reader.RecorderChannel(), &DataChannel::OnChannelIsFilled, reader.RecorderChannel(), [&] {
        reader.RecorderChannel()->NotifyCleared();
    }, Qt::DirectConnection);
    reader.RecorderChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return failed; }, 20s));
    // The limit is 204800 bytes: the failure has to come from an early drop, not after a long run
    // of the stream.
    EXPECT_LE(reader.ReadBytesFromStream(), 200u * 1024u);
    RunTask(reader.Destroy());
    EXPECT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("ConnectionEnded")).size() == 1; }, 5s));
}
