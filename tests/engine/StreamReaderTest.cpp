// The stream reader against a scripted station: format learnt from the header and the first pack,
// title reports with their positions, flow control over the two channels, and the end of a stream.

#include "FakeStation.h"
#include "TaskRunner.h"

#include "engine/reader/ReaderModule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using Wavoret::Common::MediaStreamType;
using Wavoret::Common::ReaderState;
using namespace Wavoret::Testing;

namespace {

// The last line break forms the empty line that ends the header. Text passed as `extra` must bring
// its own line break, or it would run into that ending.
QByteArray Header(int metaint, const QByteArray &type = "audio/mpeg", const QByteArray &extra = {})
{
    return "ICY 200 OK\r\nicy-name:Test\r\ncontent-type:" + type + "\r\nicy-metaint:" + QByteArray::number(metaint)
        + "\r\n" + extra + "\r\n";
}

// 32-byte ADTS frames, AAC LC, 44.1 kHz, two channels.
QByteArray AdtsPack(int size)
{
    const int length = 32;
    QByteArray frame(length, '\0');
    // The frame length is spread over three header bytes. For 32 the top bits are 0, the middle
    // byte is 32 >> 3 = 4, and the low three bits are 0. The length counts the header itself, so
    // the next frame starts exactly 32 bytes on.
    const unsigned char header[7] = {0xFF, 0xF1, 0x50, static_cast<unsigned char>(0x80 | ((length >> 11) & 3)),
                                     static_cast<unsigned char>((length >> 3) & 0xFF),
                                     static_cast<unsigned char>(((length & 7) << 5) | 0x1F), 0xFC};
    std::memcpy(frame.data(), header, sizeof header);
    QByteArray pack;
    while (pack.size() < size) {
        pack += frame;
    }
    // The cut may fall inside a frame for sizes that are not multiples of 32; a pack of 1024 holds
    // exactly 32 whole frames.
    return pack.left(size);
}

// The pack number sits in the first two bytes, low byte first: 5000 is stored as 0x88, 0x13. The
// casts matter, because 0x88 in a signed char would be negative and spoil the result.
int PackIndex(const QByteArray &pack)
{
    return static_cast<unsigned char>(pack[0]) | (static_cast<unsigned char>(pack[1]) << 8);
}

// A channel's consumer: takes each pack in the filled event unless held, and notes its number.
struct Consumer {
    DataChannel *channel = nullptr;
    bool notifyOnTake = true;  // false: take quietly, then NotifyCleared (the recorder's way)
    // While set, a filled channel is just noted in `waiting` and not emptied, which is how the
    // tests make one consumer hold up the reader.
    bool hold = false;
    bool waiting = false;
    QList<int> packs;
    QList<QByteArray> kept;  // every pack as handed out
    bool offTheMainThread = false;
    // Starts at the highest value and its partner at zero, so the first event sets both. Their
    // difference tells how far the stack depth varied between events.
    std::uintptr_t lowestStack = UINTPTR_MAX;
    std::uintptr_t highestStack = 0;

    // Must be called again for each new reader, as the channels change with it. Earlier entries in
    // `packs` and `kept` are not cleared.
    void Attach(DataChannel *ch, bool notify)
    {
        channel = ch;
        notifyOnTake = notify;
        QObject::connect(ch, &DataChannel::OnChannelIsFilled, ch, [this] {
            int marker = 0;
            // The address of a local variable stands for the current stack depth. If packs were
            // delivered from inside the handling of earlier ones, it would move further with each
            // pack.
            const auto here = reinterpret_cast<std::uintptr_t>(&marker);
            lowestStack = std::min(lowestStack, here);
            highestStack = std::max(highestStack, here);
            offTheMainThread = offTheMainThread || QThread::currentThread() != qApp->thread();
            waiting = true;
            if (!hold) {
                Take();
            }
        }, Qt::DirectConnection);
    }
    void Take()
    {
        // Cleared before the channel is emptied, because emptying may lead to the next filled
        // event, whose flag must not be overwritten.
        waiting = false;
        QByteArray bytes;
        channel->GetBytesFromChannel(bytes, notifyOnTake);
        packs << PackIndex(bytes);
        kept << bytes;
        if (!notifyOnTake) {
            // Comes after the pack has been noted, so in this mode the order of `packs` holds even
            // if the next pack follows at once.
            channel->NotifyCleared();
        }
    }
    // Takes the pack that waits and goes on holding.
    void Step()
    {
        if (waiting) {
            Take();
        }
    }
    // Ends the hold and takes a pack that is already waiting; without that, no further event would
    // come for it and the reader would stay stuck.
    void Release()
    {
        hold = false;
        Step();
    }
};

// A gap, a repeat or a swap makes it false. Lists with fewer than two entries pass, so callers
// check the size as well.
bool Consecutive(const QList<int> &packs)
{
    for (int i = 1; i < packs.size(); ++i) {
        if (packs[i] != packs[i - 1] + 1) {
            return false;
        }
    }
    return true;
}

} // namespace

// Sets up one reader against a scripted station, with a consumer for each of its two channels.
// `Start` reads the first pack to learn the format, so consumers see packs from number 1 on, and
// nothing flows until a test starts a channel. Settings such as `stallLimit` or a consumer's
// `hold` take effect only if made before the step that uses them.
class StreamReader : public ::testing::Test {
protected:
    FakeStation station;
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();
    // Shared with the reader, so a test can take the lock itself and see what still works
    // meanwhile.
    std::shared_ptr<Wavoret::Common::AsyncLock> packLock = std::make_shared<Wavoret::Common::AsyncLock>();
    std::unique_ptr<ReaderModule> reader;
    Consumer player;
    Consumer recorder;
    std::chrono::milliseconds stallLimit = ReaderModule::READ_STALL_LIMIT;

    bool Start(const QByteArray &answer, bool close = false, const QString &displayType = QStringLiteral("MP3"))
    {
        return Start(StationAnswer{answer, close}, displayType);
    }
    // Builds the reader without connecting, for tests that need to run the start themselves. It
    // replaces the previous reader and hands over the current `stallLimit`, so a test changes that
    // value first.
    void Create(StationAnswer answer, const QString &displayType = QStringLiteral("MP3"))
    {
        station.Answer(QStringLiteral("/live"), std::move(answer));
        reports->mirrors = {station.Url(QStringLiteral("/live"))};
        reader = std::make_unique<ReaderModule>(QStringLiteral("session-1"), QStringLiteral("server.example"),
                                                QStringLiteral("stream-7"), displayType, packLock, reports);
        reader->SetReadStallLimit(stallLimit);
    }
    bool Start(StationAnswer answer, const QString &displayType = QStringLiteral("MP3"))
    {
        Create(std::move(answer), displayType);
        // A start that gives no result in time counts as a failed one.
        const bool started = RunTask(reader->StartConnectionToTheStation()).value_or(false);
        if (started) {
            // The consumers join just after a successful start. The player reports emptying as
            // part of the take, the recorder in a separate call, so both ways are exercised.
            player.Attach(reader->PlayerChannel(), true);
            recorder.Attach(reader->RecorderChannel(), false);
        }
        return started;
    }
    void TearDown() override
    {
        // The reader is shut down while the station and the reports still exist. It is null if a
        // test ended before creating one.
        if (reader) {
            RunTask(reader->Destroy());
        }
    }
    // The report's arguments are server, session, stream id, title in Base64, pack in Base64, a
    // further field, and the byte position as number 6. Check the number of reports before asking
    // for one by index.
    QStringList TagArgs(int index, int from, int count)
    {
        return reports->Calls(QStringLiteral("TagsChanged")).at(index).args.mid(from, count);
    }
};

TEST_F(StreamReader, LearnsTheFormatFromHeaderAndFirstPack)
{
    // The display type and the content type must agree for a stream type to be set, yet a mismatch
    // still starts, as UNKNOWN with no extension. The last row refuses to start, because AAC is
    // expected and the first pack holds no ADTS frames.
    const struct {
        QString display;
        QByteArray type;
        QByteArray extra;
        bool adts;
        bool started;
        MediaStreamType streamType;
        QString extension;
        qint32 bitRate;
    } cases[] = {
        {"MP3", "audio/mpeg", {}, false, true, MediaStreamType::MP3, ".mp3", 0},
        {"MP3", "audio/aacp", {}, true, true, MediaStreamType::UNKNOWN, "", 0},
        {"", "audio/mpeg", {}, false, true, MediaStreamType::UNKNOWN, "", 0},
        // the station's own figure stands for the ADTS format maximum when the format allows it
        {"AAC", "audio/aacp", "icy-br:64\r\n", true, true, MediaStreamType::AACP, ".aac", 64000},
        {"AAC", "audio/aac", {}, true, true, MediaStreamType::AAC, ".aac", 529200},
        {"AAC", "audio/aac", "icy-br:9999\r\n", true, true, MediaStreamType::AAC, ".aac", 529200},
        {"AAC", "audio/aac", {}, false, false, MediaStreamType::AAC, ".aac", 0},
    };
    for (const auto &c : cases) {
        // The zero byte appended to the stream is an empty metadata block, which completes the
        // first pack. The expected 529200 is the AAC ceiling of 6144 bits per channel for 1024
        // samples: 2 * 6144 * 44100 / 1024. A stated 64 kbit/s lies below it and is used; 9999
        // lies above it and is ignored.
        const QByteArray first = c.adts ? AdtsPack(1024) : QByteArray(1024, 'x');
        const bool started = Start(Header(1024, c.type, c.extra) + first + '\0', false, c.display);
        const std::string name = (c.display + QLatin1Char('/') + QString::fromLatin1(c.type)).toStdString();
        ASSERT_EQ(started, c.started) << name;
        EXPECT_EQ(reader->Status(), c.started ? ReaderState::STARTED : ReaderState::NOTSTARTED) << name;
        if (!c.started) {
            // The format and channel checks below apply to a running reader, so a refused start
            // ends its row here.
            continue;
        }
        EXPECT_EQ(reader->StreamType(), c.streamType) << name;
        EXPECT_EQ(reader->StreamFileExtensionType(), c.extension) << name;
        EXPECT_EQ(reader->Id3BitRate(), c.bitRate) << name;
        EXPECT_EQ(reader->PlayerChannel()->ChannelSize(), 1024);
        EXPECT_EQ(reader->IcyStationName(), QStringLiteral("Test FM"));
        if (c.streamType == MediaStreamType::AAC) {
            EXPECT_EQ(reader->Id3SampleRate(), 44100);
            EXPECT_EQ(reader->Id3ChannelCount(), 2);
        }
        RunTask(reader->Destroy());
    }
    const auto succeeded = reports->Calls(QStringLiteral("ConnectionSucceeded"));
    ASSERT_FALSE(succeeded.isEmpty());
    EXPECT_EQ(succeeded.first().args.mid(0, 5),
              (QStringList{QStringLiteral("server.example"), QStringLiteral("session-1"), QStringLiteral("stream-7"),
                           station.Url(QStringLiteral("/live")), QString()}));
    EXPECT_TRUE(succeeded.first().args.at(5).startsWith(QStringLiteral("ICY 200 OK\r\n")));
}

TEST_F(StreamReader, ReportsEveryTitleWithTheNextPacksPosition)
{
    const QByteArray latin1Title = "Caf\xe9 del Mar";
    const QByteArray utf8Title = "Caf\xc3\xa9 del Mar";
    // The key is the pack after which the title block is sent. The title is reported with the pack
    // that follows: key 2 gives pack 3 at position 3 * 64 = 192. Keys 2 and 3 carry the same title
    // and both are reported, so repeats are not filtered out.
    const QHash<int, QByteArray> titles{{0, "Rock 'n' Roll"}, {2, latin1Title}, {3, latin1Title}, {4, utf8Title}};
    QByteArray stream = FakeStation::Packs(8, 64, titles);
    stream += QByteArray(30, 'h');  // half a pack, then the station closes
    ASSERT_TRUE(Start(Header(64) + stream, true));
    int failures = 0;
    QObject::connect(reader.get(), &ReaderModule::OnStreamReadingFailed, [&] { ++failures; });
    reader->RecorderChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return failures > 0; }, 5s));
    // Pack 0 was used up by the start, and the 30 bytes after pack 7 never became a whole pack, so
    // neither shows up here.
    EXPECT_EQ(recorder.packs, (QList<int>{1, 2, 3, 4, 5, 6, 7}));

    const struct {
        QByteArray title;
        int pack;
    } expected[] = {{"Rock 'n' Roll", 1}, {latin1Title, 3}, {latin1Title, 4}, {utf8Title, 5}};
    // The same packs without titles, so each takes 64 audio bytes and one zero length byte. That
    // fixed step of 65 lets the loop below cut out pack n directly.
    const QByteArray packs = FakeStation::Packs(8, 64);
    ASSERT_EQ(reports->Calls(QStringLiteral("TagsChanged")).size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QByteArray pack = packs.mid(expected[i].pack * 65, 64);
        // Titles are compared as Base64 of the raw bytes, so the Latin-1 and the UTF-8 spelling
        // must both pass through without being converted.
        EXPECT_EQ(TagArgs(i, 0, 7),
                  (QStringList{QStringLiteral("server.example"), QStringLiteral("session-1"), QStringLiteral("stream-7"),
                               QString::fromLatin1(expected[i].title.toBase64()), QString::fromLatin1(pack.toBase64()),
                               QStringLiteral("0"), QString::number(expected[i].pack * 64)}))
            << i;
    }
    // Counts the audio of whole packs, including pack 0: 8 * 64 = 512. Metadata and the unfinished
    // last pack stay out.
    EXPECT_EQ(reader->ReadBytesFromStream(), 8u * 64u);

    RunTask(reader->Destroy());
    EXPECT_EQ(reader->Status(), ReaderState::STOPPED);
    ASSERT_TRUE(WaitUntil([&] { return !reports->Calls(QStringLiteral("ConnectionEnded")).isEmpty(); }, 5s));
    EXPECT_EQ(reports->Calls(QStringLiteral("ConnectionEnded")).first().args.at(3), station.Url(QStringLiteral("/live")));
    // Checked again after the shutdown, which must not report a second failure.
    EXPECT_EQ(failures, 1);
}

TEST_F(StreamReader, ReadsOnlyWhenEveryChannelInUseWasEmptied)
{
    ASSERT_TRUE(Start(Header(64) + FakeStation::Packs(200, 64)));
    // Runs the event loop for 100 ms, giving a pack that should not be read time to arrive before
    // the lists are compared.
    const auto settle = [] { WaitUntil([] { return false; }, 100ms); };
    // Set before the channel starts, or the first pack would be taken at once.
    recorder.hold = true;
    reader->RecorderChannel()->StartStreamChannel();
    reader->PlayerChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    settle();
    // The player got pack 1 and emptied it, but the recorder still holds its copy, so pack 2 stays
    // unread.
    EXPECT_EQ(player.packs, QList<int>{1});

    // the recorder holds its pack: nothing more is read
    recorder.Step();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    settle();
    EXPECT_EQ(player.packs, (QList<int>{1, 2}));

    // the player holds: the recorder's emptied pack is not enough
    player.hold = true;
    recorder.Step();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting && player.waiting; }, 2s));
    // Both hold pack 3 at this point. The recorder now takes its copy, and the player's untaken
    // one alone keeps pack 4 from being read.
    recorder.Step();
    settle();
    EXPECT_EQ(recorder.packs, (QList<int>{1, 2, 3}));
    EXPECT_FALSE(recorder.waiting);

    // the player leaves: the recorder must not wait for it any more
    reader->PlayerChannel()->StopStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));

    // and comes back: it joins with the pack after the one the recorder still holds
    player.hold = false;
    // Forgets pack 3, which the player never took. Leaving the flag set would make a later `Step`
    // take a pack that is no longer offered.
    player.waiting = false;
    reader->PlayerChannel()->StartStreamChannel();
    settle();
    EXPECT_EQ(player.packs, (QList<int>{1, 2}));
    // Taking pack 4 empties the last channel that blocks, so pack 5 is read and goes to both. This
    // is why the player's list jumps from 2 to 5.
    recorder.Step();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    EXPECT_EQ(player.packs, (QList<int>{1, 2, 5}));
    EXPECT_EQ(recorder.packs, (QList<int>{1, 2, 3, 4}));

    recorder.Release();
    // 200 packs less pack 0, which the start used up.
    ASSERT_TRUE(WaitUntil([&] { return recorder.packs.size() == 199; }, 5s));
    EXPECT_TRUE(Consecutive(recorder.packs));
    // Skipping packs 1 and 2 in the player's list and 1 to 4 in the recorder's lines both up at
    // pack 5.
    EXPECT_EQ(player.packs.mid(2), recorder.packs.mid(4));
}

TEST_F(StreamReader, PacksArrivingInPiecesAreHandedOnWholeInOrderOnTheReadersThread)
{
    // pieces end anywhere in a pack or in its metadata block; the last pack comes before a pause
    const int metaint = 4000;
    const int count = 12;
    const QByteArray header = Header(metaint);
    const QByteArray stream = FakeStation::Packs(count, metaint, {{3, "Three"}, {7, "Seven"}});
    // The header goes out at once and the rest in pieces of 1500 bytes each 10 ms. A pack of 4000
    // bytes with its length byte never matches a piece boundary, so the reader has to join pieces
    // and keep what is left over for the next pack.
    ASSERT_TRUE(Start(StationAnswer{header + stream, false, header.size(), 10ms, 1500, false}));
    bool failedOnTheMainThread = true;
    QObject::connect(reader.get(), &ReaderModule::OnStreamReadingFailed, [&] {
        failedOnTheMainThread = QThread::currentThread() == qApp->thread();
    });
    reader->RecorderChannel()->StartStreamChannel();
    reader->PlayerChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.packs.size() >= count - 1; }, 5s));

    for (int n = 1; n < count; ++n) {
        // Rebuilds the sent pack: the filler byte, with the number in the first two bytes. The
        // index is n - 1 because pack 0 never reaches the consumers, and `value` returns an empty
        // array for a pack that did not arrive, so the comparison fails without a crash.
        QByteArray pack(metaint, char(0x55));
        pack[0] = char(n);
        pack[1] = '\0';
        EXPECT_TRUE(recorder.kept.value(n - 1) == pack) << n;
        EXPECT_TRUE(player.kept.value(n - 1) == pack) << n;
    }
    ASSERT_GE(reports->Calls(QStringLiteral("TagsChanged")).size(), 2);
    // The title after pack 3 belongs to pack 4, at 4 * 4000 = 16000; the one after pack 7 to pack
    // 8, at 32000.
    EXPECT_EQ(TagArgs(0, 6, 1), QStringList{QString::number(4 * metaint)});
    EXPECT_EQ(TagArgs(1, 6, 1), QStringList{QString::number(8 * metaint)});
    EXPECT_FALSE(recorder.offTheMainThread);
    EXPECT_FALSE(player.offTheMainThread);

    station.LastListener()->abort();
    ASSERT_TRUE(WaitUntil([&] { return reader->Status() == ReaderState::NOTSTARTED; }, 5s));
    EXPECT_TRUE(failedOnTheMainThread);
}

TEST_F(StreamReader, ThousandsOfPacksKeepTheStackFlatAndLoseNothing)
{
    const int count = 5000;
    ASSERT_TRUE(Start(Header(64) + FakeStation::Packs(count, 64)));
    reader->RecorderChannel()->StartStreamChannel();
    reader->PlayerChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.packs.size() == count - 1; }, 20s));
    EXPECT_EQ(player.packs, recorder.packs);
    EXPECT_TRUE(Consecutive(recorder.packs));
    // If each pack were handed out from within the emptying of the one before, 4999 nested levels
    // of only 100 bytes would already take about 500,000 bytes. Staying below 16 KiB shows that
    // the calls return in between.
    EXPECT_LT(recorder.highestStack - recorder.lowestStack, 16u * 1024u);
}

TEST_F(StreamReader, EmptyingOnAnotherThreadNeverWaitsForThePackLock)
{
    ASSERT_TRUE(Start(Header(64) + FakeStation::Packs(50, 64)));
    recorder.hold = true;
    reader->RecorderChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    // The lock is passed as a parameter so that the coroutine keeps its own reference while it
    // waits.
    auto takeLock = [](std::shared_ptr<Wavoret::Common::AsyncLock> lock) -> QCoro::Task<Wavoret::Common::AsyncLock::Guard> {
        co_return co_await lock->Lock();
    };
    auto held = RunTask(takeLock(packLock));
    ASSERT_TRUE(held);
    std::atomic<bool> returned = false;
    QThreadPool::globalInstance()->start([&] {
        // Empties the recorder's channel on a pool thread while the test holds the pack lock. If
        // emptying waited for the lock, this call would not return until `Unlock`, and the wait
        // below would time out.
        recorder.Step();
        returned = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return returned.load(); }, 2s));
    WaitUntil([] { return false; }, 100ms);
    // The emptying has returned, but reading the next pack still needs the lock, so nothing new
    // may be offered yet.
    EXPECT_FALSE(recorder.waiting);
    held->Unlock();
    EXPECT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    // Pack 2 is offered after the unlock but not taken, because the consumer still holds.
    EXPECT_EQ(recorder.packs, QList<int>{1});
}

TEST_F(StreamReader, AReannouncementCountsBytesAfresh)
{
    ASSERT_TRUE(Start(Header(64) + FakeStation::Packs(10, 64, {{3, "After"}})));
    recorder.hold = true;
    reader->RecorderChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));
    // Takes pack 1 and leaves the recorder holding pack 2, so the exact pack at which the new
    // count begins is known.
    recorder.Step();
    ASSERT_TRUE(WaitUntil([&] { return recorder.waiting; }, 2s));

    // The new session and server are set before the re-announcement, which must already report
    // them.
    reader->SetSessionId(QStringLiteral("session-2"));
    reader->SetWavoretServer(QStringLiteral("server-2.example"));
    EXPECT_TRUE(RunTask(reader->SimulateConnectionToTheStation()));
    EXPECT_EQ(reader->Status(), ReaderState::STARTED);
    const auto succeeded = reports->Calls(QStringLiteral("ConnectionSucceeded"));
    // One report comes from the real start and one from the re-announcement, which makes no new
    // connection but reports like one.
    ASSERT_EQ(succeeded.size(), 2);
    EXPECT_EQ(succeeded.last().args.mid(0, 2),
              (QStringList{QStringLiteral("server-2.example"), QStringLiteral("session-2")}));

    recorder.Release();
    ASSERT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("TagsChanged")).size() == 1; }, 2s));
    // pack 3 is the first after the re-announcement (position 0); the title rides on pack 4
    EXPECT_EQ(TagArgs(0, 0, 2), (QStringList{QStringLiteral("server-2.example"), QStringLiteral("session-2")}));
    EXPECT_EQ(TagArgs(0, 6, 1), QStringList{QStringLiteral("64")});
}

TEST(StreamReaderLimits, APackMayTakeAGenerousMultipleOfItsPlayingTime)
{
    // The limit is four times the playing time, but not less than the floor. 32768 bytes at 32000
    // bit/s last 8.192 s, giving 32768 ms. Rates of 0 and 80 are both treated as 8000 bit/s: 16000
    // bytes last 16 s, giving 64000 ms, so a zero rate never divides.
    const struct {
        quint32 metaint;
        qint64 bitRate;
        std::chrono::milliseconds floor;
        std::chrono::milliseconds limit;
    } cases[] = {
        {16000, 128000, 20000ms, 20000ms},  // one second of audio: the floor
        {16000, 128000, 100ms, 4000ms},
        {32768, 32000, 20000ms, 32768ms},   // a slow stream with long packs
        {16000, 0, 20000ms, 64000ms},       // rate not known yet: the lowest MPEG rate
        {16000, 80, 20000ms, 64000ms},      // a rate below any real one
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReaderModule::PackReadLimit(c.metaint, c.bitRate, c.floor), c.limit) << c.metaint << " " << c.bitRate;
    }
}

TEST_F(StreamReader, ATricklingStationIsGivenUpLikeASilentOne)
{
    // a byte every 20 ms would restart an idle limit for ever; a pack's deadline does not restart
    stallLimit = 300ms;
    const QByteArray header = Header(64);
    const QByteArray stream = FakeStation::Packs(40, 64);

    // Ten bytes of the first pack come at once and the other 54 need 54 * 20 = 1080 ms, well past
    // the 300 ms limit. The failure must therefore happen during the start.
    ASSERT_FALSE(Start(StationAnswer{header + stream, false, header.size() + 10, 20ms}));
    EXPECT_EQ(reader->Status(), ReaderState::NOTSTARTED);
    RunTask(reader->Destroy());

    // Five whole blocks of 65 bytes come at once: pack 0 for the start and packs 1 to 4 for the
    // recorder. Pack 5 then trickles and runs into the limit while the stream is being read.
    ASSERT_TRUE(Start(StationAnswer{header + stream, false, header.size() + 5 * 65, 20ms}));
    int failures = 0;
    QObject::connect(reader.get(), &ReaderModule::OnStreamReadingFailed, [&] { ++failures; });
    reader->RecorderChannel()->StartStreamChannel();
    ASSERT_TRUE(WaitUntil([&] { return failures > 0; }, 3s));
    EXPECT_EQ(recorder.packs, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(reader->Status(), ReaderState::NOTSTARTED);
    // Leaves time for a second failure signal, which must not come after the reader has given up.
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(failures, 1);
}

TEST_F(StreamReader, AStopDuringTheStartEndsItAtOnce)
{
    const QByteArray header = Header(64);
    const QByteArray stream = FakeStation::Packs(10, 64);
    const struct {
        const char *name;
        StationAnswer answer;
        bool serviceHolds;
    } cases[] = {
        {"the first pack trickles", {header + stream, false, header.size() + 10, 100ms}, false},
        {"the service holds the mirror list", {header + stream, false}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reports->holding = c.serviceHolds;
        Create(c.answer);
        std::optional<bool> started;
        // Both the lambda and `started` are used by the running coroutine through references, so
        // they have to stay alive until the task has been awaited below.
        auto start = [&]() -> QCoro::Task<> { started = co_await reader->StartConnectionToTheStation(); };
        auto starting = start();
        WaitUntil([] { return false; }, 200ms);
        // Still empty means that the start has not returned, so the stop below really interrupts
        // it.
        ASSERT_FALSE(started);
        EXPECT_TRUE(RunTask(reader->StopConnectionToTheStation(), 1s));
        EXPECT_TRUE(RunTask(std::move(starting), 1s));
        // The interrupted start has to return false; an empty optional would not compare equal.
        EXPECT_EQ(started, false);
        EXPECT_EQ(reader->Status(), ReaderState::STOPPED);
        reports->holding = false;
    }
}

TEST_F(StreamReader, AStopDoesNotWaitForTheServiceToAnswerATitleReport)
{
    ASSERT_TRUE(Start(Header(64) + FakeStation::Packs(50, 64, {{2, "Held"}})));
    // Set after the start, because a held service would also keep back the mirror list that the
    // start needs.
    reports->holding = true;
    reader->RecorderChannel()->StartStreamChannel();
    // The fake notes the call before holding its answer, so the count shows that the title report
    // is now pending.
    ASSERT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("TagsChanged")).size() == 1; }, 2s));

    // The one-second limit is the actual check: a shutdown that waited for the pending report
    // would not finish while the service holds.
    EXPECT_TRUE(RunTask(reader->Destroy(), 1s));
    EXPECT_EQ(reader->Status(), ReaderState::STOPPED);
    EXPECT_TRUE(WaitUntil([&] { return !reports->Calls(QStringLiteral("ConnectionEnded")).isEmpty(); }, 2s));
    reports->holding = false;
}
