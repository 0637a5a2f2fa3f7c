// The station sources: buffer sizes and sample times by stream type and metadata interval, packs
// taken one at a time and handed out in whole samples across pack boundaries, the reader held back
// while the pre-buffer is full, and no polling once a source is closed.

#include "modules/playback/mediastreams/RadioAacStream.h"
#include "modules/playback/mediastreams/RadioMp3Stream.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams;
using Wavoret::Controller::DataChannel;

namespace {

// pack n holds the bytes n*metaint, n*metaint+1, ... (mod 251), so the order shows in the output
QByteArray Pack(int n, int metaint)
{
    QByteArray pack(metaint, '\0');
    for (int i = 0; i < metaint; ++i) {
        pack[i] = static_cast<char>((static_cast<qint64>(n) * metaint + i) % 251);
    }
    return pack;
}

std::unique_ptr<MediaStream> Make(bool aac)
{
    if (aac) {
        return std::make_unique<RadioAacStream>();
    }
    return std::make_unique<RadioMp3Stream>();
}

// Puts a pack into the channel and waits until the source has taken it (its cleared event).
bool Feed(DataChannel &channel, int n, int waitMs = 1000)
{
    QSignalSpy cleared(&channel, &DataChannel::OnChannelIsCleared);
    channel.SetBytesToChannel(Pack(n, channel.ChannelSize()), true);
    return cleared.wait(waitMs);
}

TEST(MediaStreams, BufferSizesAndSampleTimesFollowTheStreamTypeAndInterval)
{
    const struct {
        bool aac;
        quint32 metaint;
        quint32 sampleRate;
        qint32 bufferSize;
        qint64 ticks;
    } cases[] = {
        {false, 8192, 44100, 4096, 232200},
        {false, 4096, 48000, 4096, 213299},  // 21.33 ms, truncated
        {false, 16384, 44100, 4096, 232200},
        {false, 32768, 44100, 4096, 232200},
        {false, 16000, 44100, 4000, 226800},
        {false, 24000, 44100, 24000, 1360500},
        {true, 16000, 44100, 1024, 450000},
        {true, 8192, 22050, 1024, 450000},
    };
    for (const auto &c : cases) {
        DataChannel channel(static_cast<qint32>(c.metaint), 128000, 1, false);
        auto source = Make(c.aac);
        source->StartMediaStreamSource(&channel, c.metaint, 128000, c.sampleRate, 2);
        EXPECT_EQ(source->BufferSize(), c.bufferSize) << c.aac << " " << c.metaint;
        EXPECT_EQ(source->SampleDurationTicks(), c.ticks) << c.aac << " " << c.metaint;
    }
}

TEST(MediaStreams, PacksAreHandedOutInWholeSamplesAcrossPackBoundaries)
{
    const struct {
        bool aac;
        int metaint;
    } cases[] = {{true, 16000}, {false, 8192}, {false, 16000}};
    for (const auto &c : cases) {
        DataChannel channel(c.metaint, 128000, 1, false);
        auto source = Make(c.aac);
        source->SetPreBufferBytes(c.metaint * 8);
        source->StartMediaStreamSource(&channel, c.metaint, 128000, 44100, 2);
        QSignalSpy ready(source.get(), &QIODevice::readyRead);
        QByteArray expected;
        QByteArray served;
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(Feed(channel, n)) << c.metaint;
            expected += Pack(n, c.metaint);
            // only whole samples are offered; the rest waits for the next pack
            EXPECT_EQ(source->bytesAvailable() % source->BufferSize(), 0);
            served += source->readAll();
        }
        EXPECT_EQ(ready.count(), 3);
        ASSERT_EQ(served.size() % source->BufferSize(), 0);
        EXPECT_EQ(served, expected.left(served.size())) << c.metaint;
        EXPECT_EQ(served.size(), expected.size() / source->BufferSize() * source->BufferSize());
        EXPECT_EQ(source->TimeOffsetTicks(), served.size() / source->BufferSize() * source->SampleDurationTicks());
    }
}

TEST(MediaStreams, AFullPreBufferHoldsTheReaderBackUntilThePlayerReads)
{
    DataChannel channel(8192, 128000, 1, false);
    RadioMp3Stream source;
    source.SetPreBufferBytes(16384);
    source.StartMediaStreamSource(&channel, 8192, 128000, 44100, 2);
    QSignalSpy preBuffered(&source, &MediaStream::PreBuffered);
    ASSERT_TRUE(Feed(channel, 0));
    EXPECT_FALSE(source.IsPreBuffered());
    ASSERT_TRUE(Feed(channel, 1));
    EXPECT_TRUE(source.IsPreBuffered());
    EXPECT_EQ(preBuffered.count(), 1);

    // the third pack stays in the channel while two are waiting
    EXPECT_FALSE(Feed(channel, 2, 200));
    EXPECT_EQ(source.read(8192).size(), 8192);
    QSignalSpy cleared(&channel, &DataChannel::OnChannelIsCleared);
    EXPECT_TRUE(cleared.wait(1000));
    EXPECT_EQ(source.BufferedBytes(), 16384);
    EXPECT_EQ(preBuffered.count(), 1);
}

TEST(MediaStreams, AClosedSourcePollsNoMoreAndLeavesThePackToTheChannel)
{
    DataChannel channel(4096, 128000, 1, false);
    RadioAacStream source;
    source.StartMediaStreamSource(&channel, 4096, 128000, 44100, 2);
    ASSERT_TRUE(Feed(channel, 0));
    ASSERT_TRUE(source.IsPolling());

    source.close();
    EXPECT_FALSE(source.IsPolling());
    EXPECT_TRUE(source.atEnd());
    const qint32 taken = channel.GetRevision();
    EXPECT_FALSE(Feed(channel, 1, 200));
    EXPECT_EQ(channel.GetRevision(), taken);
}

TEST(MediaStreams, AnotherChannelsPackReleasesNothing)
{
    DataChannel recorder(4096, 128000, 2, false);
    DataChannel player(4096, 128000, 1, false);
    RadioMp3Stream source;
    source.StartMediaStreamSource(&player, 4096, 128000, 44100, 2);
    // the recorder's number, raised on the player's channel
    emit player.OnChannelIsFilled(recorder.ChannelNumber());
    QTest::qWait(50);
    EXPECT_EQ(player.GetRevision(), 0);
    EXPECT_EQ(source.bytesAvailable(), 0);
}

} // namespace
