// Song cutting on track events: the pattern search, when a boundary or a realignment is due, how
// a song's begin and end are found in the ring, and which songs are kept under which name.

#include "engine/box/StreamInfoBox.h"
#include "engine/cutting/KMPsearch.h"
#include "engine/cutting/StreamXmppWorker.h"

#include "common/FolderWorker.h"
#include "common/settings/ApplicationSettings.h"

#include "SmallDisk.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Wavoret::Controller::Stream::Streaming;
using namespace Wavoret::Testing;
using namespace Wavoret::Types::Xmpp;
using Wavoret::Common::FolderWorker;
using Wavoret::Common::XmppEventType;
using Wavoret::Common::ShoutCast::KMPsearch;

namespace {

const QString GUID = QStringLiteral("0d9c8b7a-6f5e-4d3c-2b1a-0f9e8d7c6b5a");
const QString STREAM = QStringLiteral("st-77");

// The sequence travels as Base64 text. A zero count or an empty sequence stands for a value that
// was not given, which the fallback checks rely on.
std::shared_ptr<XmppPosition> Position(qint64 bytecount, qint64 local = 0, const QByteArray &sequence = {})
{
    auto position = std::make_shared<XmppPosition>();
    position->set_bytecount(bytecount);
    position->set_bytecountLocal(local);
    position->set_characteristicSequence(QString::fromLatin1(sequence.toBase64()));
    return position;
}

std::shared_ptr<XmppTrackBeginEvent> Begin(const QString &song, int revision, qint64 at, const QString &stream = STREAM)
{
    auto event = std::make_shared<XmppTrackBeginEvent>();
    event->set_EventType(XmppEventType::BEGIN_EVENT);
    event->set_streamUID(stream);
    event->set_songID(song);
    event->set_revision(revision);
    event->set_positionBegin(Position(at));
    return event;
}

std::shared_ptr<XmppTrackEndEvent> End(const QString &song, int revision, qint64 at, const QString &stream = STREAM)
{
    auto event = std::make_shared<XmppTrackEndEvent>();
    event->set_EventType(XmppEventType::END_EVENT);
    event->set_streamUID(stream);
    event->set_songID(song);
    event->set_revision(revision);
    event->set_positionEnd(Position(at));
    return event;
}

// Either position may be null when the test reads only the other one. Unlike Begin and End it sets
// no revision.
std::shared_ptr<XmppTrackRealignmentEvent> Realignment(const QString &song, std::shared_ptr<XmppPosition> begin,
                                                       std::shared_ptr<XmppPosition> end, const QString &artist = {},
                                                       const QString &title = {})
{
    auto event = std::make_shared<XmppTrackRealignmentEvent>();
    event->set_EventType(XmppEventType::REALIGNMENT_EVENT);
    event->set_streamUID(STREAM);
    event->set_songID(song);
    event->set_positionBegin(std::move(begin));
    event->set_positionEnd(std::move(end));
    auto tags = std::make_shared<Wavoret::Types::Media::MediaTrackTags>();
    tags->set_artist(artist);
    tags->set_title(title);
    event->set_trackTags(tags);
    return event;
}

// A worker over a full ring of random bytes: 1000 bytes a second in packs of 1000, one minute.
class CuttingTest : public TempHomeTest {
protected:
    static constexpr qint64 RING = 60'000;

    // One test calls this again for each of its cases, so it rebuilds the ring, its file and the
    // worker; the fixed seed gives the same bytes each time.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
        ring.resize(RING);
        QRandomGenerator generator(7);
        for (auto &byte : ring) {
            byte = static_cast<char>(generator.bounded(256));
        }
        auto file = std::make_unique<QFile>(QDir(Home()).filePath(QStringLiteral("ring")));
        ASSERT_TRUE(file->open(QIODevice::ReadWrite | QIODevice::Truncate));
        file->write(ring);
        file->seek(1234); // where the writer stands
        objects.idlingStream = std::move(file);
        // two and a half laps written: the ring holds [90 000, 150 000)
        box.RingParameters().CurrentMinPosition = 90'000;
        // 150 000 - 90 000 is the whole ring. Position p lies at p % 60 000 in the file, so 90 000
        // is at 30 000, and 120 000 is where the file wraps.
        box.RingParameters().CurrentMaxPosition = 150'000;
        worker = std::make_unique<StreamXmppWorker>(box, objects, files, lock);
    }

    void TearDown() override
    {
        // The worker goes before the stream it works on, and the file is closed before the
        // temporary home is taken down.
        worker.reset();
        objects.idlingStream.reset();
        TempHomeTest::TearDown();
    }

    // Writes bytes at absolute position `at` of the ring, wrapping at its end.
    void Plant(qint64 at, const QByteArray &bytes)
    {
        // Changes the copy in memory and the file together, byte by byte, so that each byte wraps
        // by itself and RingAt stays true to the file.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            ring[(at + i) % RING] = bytes[i];
            objects.idlingStream->seek((at + i) % RING);
            objects.idlingStream->write(bytes.mid(i, 1));
        }
        objects.idlingStream->seek(1234);
    }

    QByteArray RingAt(qint64 from, qint64 length) const
    {
        QByteArray bytes;
        for (qint64 i = 0; i < length; ++i) {
            bytes.append(ring[(from + i) % RING]);
        }
        return bytes;
    }

    void Receive(const QList<std::shared_ptr<XmppBaseEvent>> &events) { worker->XmppManager_OnMessageStreamReceived(events); }

    StreamInfoBox box{QStringLiteral("s"), QStringLiteral("srv"), STREAM, GUID, QStringLiteral(".aac"), 1000, 8000, 1,
                      QStringLiteral("Pulse 24"), QString()};
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    // Declared after the objects it is given, so it is destroyed before them.
    std::unique_ptr<StreamXmppWorker> worker;
    QByteArray ring;
};

} // namespace

TEST(KMPsearch, FindsTheFirstMatchWithinTheBlock)
{
    // In aaaab the third a breaks the match of aab at 0; the table lets the search go on from the
    // letters already read, and the match is found at 2. The fourth row allows 4 bytes of xxabc,
    // so the c at index 4 is out of reach.
    const struct {
        const char *pattern;
        const char *block;
        int blockSize;
        int found;
    } cases[] = {
        {"abc", "xxabcxxabc", 10, 2},
        {"aab", "aaaab", 5, 2},            // a mismatch falls back through the table
        {"abab", "abaabab", 7, 3},
        {"abc", "xxabc", 4, -1},           // only the first N bytes are searched
        {"abc", "ab", 10, -1},             // a shorter block ends the search
        {"abc", "xyz", 3, -1},
    };
    for (const auto &c : cases) {
        const KMPsearch search(QByteArray(c.pattern), c.blockSize);
        EXPECT_EQ(search.Search(QByteArray(c.block)), c.found) << c.pattern << " in " << c.block;
    }
    // An empty pattern counts as not found, not as a match at 0.
    EXPECT_EQ(KMPsearch(QByteArray(), 8).Search(QByteArray("anything")), -1);
}

TEST(CutBuffer, FollowsTheMetadataInterval)
{
    // Pairs of interval and buffer size: 8192 and its multiples here give 8192 and 16 000 gives
    // 8000, while 24 000, though three times 8000, gets the same 4096 as an interval of zero.
    const int cases[][2] = {{8192, 8192}, {16384, 8192}, {32768, 8192}, {16000, 8000}, {24000, 4096}, {0, 4096}};
    for (const auto &c : cases) {
        EXPECT_EQ(StreamXmppWorker::CutBufferSizeFor(c[0]), c[1]) << c[0];
    }
}

TEST_F(CuttingTest, ABoundaryIsDueOnceTheRingHoldsItsRightHandWindow)
{
    int raised = 0;
    QObject::connect(worker.get(), &StreamXmppWorker::OnXmppRecordingStateChangedEventCome, [&] { ++raised; });
    EXPECT_TRUE(worker->WaitingFoNextSong());
    // Another stream's events and an end whose song never began are dropped.
    Receive({Begin(QStringLiteral("x"), 1, 100'000, QStringLiteral("other")), End(QStringLiteral("unseen"), 1, 100'000)});
    EXPECT_FALSE(worker->CheckForEndBeginActions());
    // The batch still raises the signal once and ends the wait for a next song, though both of its
    // events were dropped.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(worker->WaitingFoNextSong());

    Receive({Begin(QStringLiteral("a"), 1, 95'000)});
    // The end of a and the begin of b share the position 120 000 and come out below as one pair.
    Receive({End(QStringLiteral("a"), 2, 120'000), Begin(QStringLiteral("b"), 2, 120'000)});
    EXPECT_EQ(raised, 2);
    const auto cut = worker->FindCutObject(QStringLiteral("a"));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->IsCompleted);
    EXPECT_EQ(cut->BeginPosition.Bytecount, 95'000);
    EXPECT_EQ(cut->EndPosition.Bytecount, 120'000);

    // the right-hand window is 2 s, 2000 bytes here
    box.RingParameters().CurrentMaxPosition = 121'999;
    // One byte short of 120 000 + 2000. The lone begin of a at 95 000 is not reported either,
    // although its window has long been filled.
    EXPECT_FALSE(worker->CheckForEndBeginActions());
    box.RingParameters().CurrentMaxPosition = 122'000;
    ASSERT_TRUE(worker->CheckForEndBeginActions());
    const auto pair = worker->ItemForBeginEndAction();
    ASSERT_TRUE(pair && pair->endEvent() && pair->beginEvent());
    EXPECT_EQ(pair->endEvent()->songID(), QStringLiteral("a"));
    EXPECT_EQ(pair->beginEvent()->songID(), QStringLiteral("b"));
    EXPECT_FALSE(worker->CheckForEndBeginActions()); // taken from the queue
}

TEST_F(CuttingTest, ARealignmentIsDueOnceItsEndIsInTheRing)
{
    Receive({Begin(QStringLiteral("a"), 1, 100'000)});
    // an end given by its byte count, and one that follows from the begin and the song's length
    Receive({Realignment(QStringLiteral("a"), Position(100'000), Position(140'000))});
    // What counts is when the end is reached, not the order of arrival: this one came second but
    // is due at 132 000, the first at 140 000.
    Receive({Realignment(QStringLiteral("a"), Position(0, 0, "seq"), Position(0, 30'000))});
    // begin 100 000 + 30 000, and the silence may move the begin by the right-hand window
    box.RingParameters().CurrentMaxPosition = 131'999;
    EXPECT_FALSE(worker->CheckForRealignmentActions());
    box.RingParameters().CurrentMaxPosition = 132'000;
    ASSERT_TRUE(worker->CheckForRealignmentActions());
    EXPECT_EQ(worker->RealignmentXmppItem()->positionEnd()->bytecountLocal(), 30'000);
    // Here the end is fixed by its byte count, so no window is added and 140 000 itself is enough.
    box.RingParameters().CurrentMaxPosition = 139'999;
    EXPECT_FALSE(worker->CheckForRealignmentActions());
    box.RingParameters().CurrentMaxPosition = 140'000;
    ASSERT_TRUE(worker->CheckForRealignmentActions());
    EXPECT_EQ(worker->RealignmentXmppItem()->positionEnd()->bytecount(), 140'000);

    worker->SetXmppWorkerToZeroState();
    EXPECT_FALSE(worker->FindCutObject(QStringLiteral("a")));
}

TEST_F(CuttingTest, TheBeginIsFoundByItsByteCountItsSequenceOrTheAnnouncement)
{
    QByteArray sequence(64, '\0');
    QRandomGenerator generator(99);
    for (auto &byte : sequence) {
        byte = static_cast<char>(generator.bounded(256));
    }
    // The search starts 5 s (5000 bytes) before the announced begin, in blocks of 1000 that overlap by 64.
    const struct {
        const char *name;
        qint64 announced;
        qint64 planted; // -1: the sequence is nowhere
        qint64 found;
    } cases[] = {
        {"ten bytes into the third block", 110'000, 105'000 + 2 * 936 + 10, 105'000 + 2 * 936 + 10},
        {"across two blocks", 110'000, 105'000 + 950, 105'000 + 950},
        {"across the ring's end", 124'000, 119'980, 119'980},
        {"nowhere", 110'000, -1, 110'000},
    };
    // A block starts every 1000 - 64 = 936 bytes, so the third starts at 105 000 + 1872 = 106 872.
    // A sequence at 105 950 runs over the first block's end at 106 000 but lies whole in the
    // second, which starts at 105 936. At 119 980 it has 20 bytes before the file's end and 44 at
    // its start.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // a fresh ring, worker and folder
        if (c.planted >= 0) {
            Plant(c.planted, sequence);
        }
        Receive({Begin(QStringLiteral("a"), 1, c.announced)});
        const auto event = Realignment(QStringLiteral("a"), Position(0, 0, sequence), Position(0, 20'000));
        EXPECT_EQ(worker->FindNeededBeginPosition(event), c.found);
        // The search must leave the file where the writer stood, or the next write would land in
        // the wrong place of the ring.
        EXPECT_EQ(objects.idlingStream->pos(), 1234);
        TearDown();
    }
    // The loop ended with TearDown, so the fixture is built once more for the checks below and for
    // the framework's own TearDown.
    SetUp();
    Receive({Begin(QStringLiteral("a"), 1, 110'000)});
    Receive({End(QStringLiteral("a"), 2, 125'000)});
    // A byte count in the event wins over the announcement; with neither count nor sequence the
    // announced 110 000 is taken, and a song that was never announced throws.
    EXPECT_EQ(worker->FindNeededBeginPosition(Realignment(QStringLiteral("a"), Position(111'111), nullptr)), 111'111);
    EXPECT_EQ(worker->FindNeededBeginPosition(Realignment(QStringLiteral("a"), Position(0), nullptr)), 110'000);
    EXPECT_THROW(worker->FindNeededBeginPosition(Realignment(QStringLiteral("never"), Position(0), nullptr)),
                 std::exception);

    // The end is taken from the byte count first, then from the begin plus the local length, 100
    // 000 + 3 000 000 = 3 100 000, then from the announced end. The result is not limited to what
    // the ring holds, which ends at 150 000.
    const auto byEnd = Realignment(QStringLiteral("a"), nullptr, Position(130'000, 3'000'000));
    EXPECT_EQ(worker->FindNeededEndPosition(byEnd, 100'000), 130'000);
    const auto byLength = Realignment(QStringLiteral("a"), nullptr, Position(0, 3'000'000));
    EXPECT_EQ(worker->FindNeededEndPosition(byLength, 100'000), 3'100'000);
    const auto byAnnouncement = Realignment(QStringLiteral("a"), nullptr, Position(0));
    EXPECT_EQ(worker->FindNeededEndPosition(byAnnouncement, 100'000), 125'000);
}

TEST_F(CuttingTest, SongsAreKeptFromTheMinimumLengthOnUnderASafeName)
{
    // At 1000 bytes a second 30 s are 30 000 bytes; the limit is inclusive, as the song up to 129
    // 999 is dropped and the one up to 130 000 kept.
    Wavoret::Common::Settings::ApplicationSettings::SetMinimumLengthOfRecordedSong(QStringLiteral("30"));
    const QString folder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    // 3 bytes a character: the artist alone is longer than a file name may be
    const QString song = QString::fromUtf16(u"\u6b4c");
    const QByteArray longPiece = song.repeated(130).toUtf8();
    // A name may have 255 bytes on common Linux file systems: 83 x 3 + 4 = 253 fits, while 84
    // characters would make 256. With " (2).aac", 8 bytes long, 82 x 3 + 8 = 254 is the most. The
    // cut falls between characters, and the number keeps its room.
    const QByteArray longName = (song.repeated(83) + QStringLiteral(".aac")).toUtf8();
    const QByteArray longSecond = (song.repeated(82) + QStringLiteral(" (2).aac")).toUtf8();
    const struct {
        const char *artist;
        const char *title;
        qint64 from;
        qint64 to;
        // Slashes, backslashes and control characters are dropped, and so are leading dots and
        // spaces: ".." and "../../x" make ".. - ....x", which becomes "- ....x". Tags with nothing
        // but dots and spaces count as empty and give the name of the station. A name already in
        // the folder gets a number.
        const char *name; // nullptr: dropped
    } cases[] = {
        {"Short", "Song", 100'000, 129'999, nullptr}, // 29.999 s
        {"AC/DC", "T.N.T.", 100'000, 130'000, "ACDC - T.N.T..aac"},
        {"AC/DC", "T.N.T.", 110'000, 145'000, "ACDC - T.N.T. (2).aac"},
        {"..", "../../x", 95'000, 140'000, "- ....x.aac"},
        {"........tmpevil", "....escape", 100'000, 130'000, "tmpevil - ....escape.aac"},
        {"", "", 100'000, 130'000, "Pulse 24.aac"},
        {". .", "...", 100'000, 130'000, "Pulse 24 (2).aac"},
        {longPiece.constData(), longPiece.constData(), 100'000, 130'000, longName.constData()},
        {longPiece.constData(), longPiece.constData(), 110'000, 140'000, longSecond.constData()},
        {"a/b", "c\\d\x01\ne", 118'000, 149'000, "ab - cde.aac"},
        {"Wrong", "Range", 80'000, 120'000, nullptr}, // begins before the ring
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // Both ends are given by byte count, so the song needs no begin event before.
        const auto event = Realignment(QStringLiteral("a"), Position(c.from), Position(c.to), QString::fromUtf8(c.artist),
                                       QString::fromUtf8(c.title));
        const auto before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // Dropped songs pass here as well, so this does not tell whether a file was kept; the
        // folder listing does.
        ASSERT_TRUE(RunTask(worker->MakeRealignmentAction(event)));
        EXPECT_TRUE(worker->IsReady());
        const QStringList added = [&] {
            QStringList now = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            for (const auto &name : before) {
                now.removeAll(name);
            }
            return now;
        }();
        if (!c.name) {
            EXPECT_TRUE(added.isEmpty()) << added.join(QLatin1Char(',')).toStdString();
            continue;
        }
        ASSERT_EQ(added, QStringList{QString::fromUtf8(c.name)});
        // Each kept range crosses 120 000, where the ring file wraps, so its bytes come from the
        // file's end and then from its start.
        EXPECT_TRUE(ReadBytes(QDir(folder).filePath(added.first())) == RingAt(c.from, c.to - c.from));
        EXPECT_EQ(objects.idlingStream->pos(), 1234);
    }
    const auto stored = files.StreamCutFiles().StoredFiles();
    // Eleven cases less the two dropped ones.
    ASSERT_EQ(stored.size(), 9);
    EXPECT_EQ(stored[0]->FileLengthInSeconds(), 30);
    EXPECT_EQ(stored[0]->Artist(), QStringLiteral("AC/DC"));
    EXPECT_TRUE(stored[0]->IsFinished());
    EXPECT_EQ(stored[0]->FileTakenFromResource(), QStringLiteral("Pulse 24"));
}

TEST_F(CuttingTest, AFullDiskLeavesNoHalfSongAndEndsTheRecording)
{
    Wavoret::Common::Settings::ApplicationSettings::SetMinimumLengthOfRecordedSong(QStringLiteral("30"));
    const QString folder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    const auto cut = [&](qint64 from, qint64 to, const QString &title) {
        return RunTask(worker->MakeRealignmentAction(
            Realignment(QStringLiteral("a"), Position(from), Position(to), QStringLiteral("A"), title)));
    };
    ASSERT_TRUE(cut(100'000, 130'000, QStringLiteral("One")));
    const QString first = QDir(folder).filePath(QStringLiteral("A - One.aac"));
    ASSERT_TRUE(ReadBytes(first) == RingAt(100'000, 30'000));
    {
        // The second song has 35 000 bytes and cannot fit into 20 * 1024 = 20 480.
        SmallDisk disk(Music(), 20 * 1024);
        ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        ASSERT_TRUE(cut(110'000, 145'000, QStringLiteral("Two")));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        // The failed write is told through writeError, while the cut itself ends as usual.
        EXPECT_FALSE(objects.writeError.isEmpty());
    }
    // Read once the small disk is out of scope: the first song is unchanged and still the only one
    // counted.
    EXPECT_TRUE(ReadBytes(first) == RingAt(100'000, 30'000));
    EXPECT_EQ(files.StreamCutFiles().TotalStoredFilesCount(), 1);
}
