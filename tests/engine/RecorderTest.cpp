// The ring file and the continuous files as the ring recorder writes them, and the module's refusal
// of a stream that gives no ring.

#include "engine/box/StreamInfoBox.h"
#include "engine/recorder/RecorderModule.h"
#include "engine/recorder/StreamRingRecorder.h"
#include "engine/recording/RecordHelper.h"

#include "common/FolderWorker.h"

#include "AudioBehindTag.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using namespace Wavoret::Controller::Stream::Streaming;
using namespace Wavoret::Testing;
using Wavoret::Common::FolderWorker;
using Wavoret::Common::ShadowRecorderState;

namespace {

const QString GUID = QStringLiteral("6a0e1f4c-3b2d-4c5e-9f8a-7b6c5d4e3f21");

// Pack number n: its number in the first four bytes, then a filler that differs between packs.
QByteArray Pack(qint32 size, qint32 n)
{
    QByteArray pack(size, static_cast<char>(n % 251));
    for (int i = 0; i < 4 && i < size; ++i) {
        // The low byte comes first: pack 300 begins 44, 1, 0, 0 and goes on with the filler 49.
        // The filler repeats every 251 packs, so it is the number that tells pack 1 from pack 252.
        pack[i] = static_cast<char>((n >> (8 * i)) & 0xff);
    }
    return pack;
}

// Joins the packs from first to last, both included, as the content a file should have.
QByteArray Packs(qint32 size, qint32 first, qint32 last)
{
    QByteArray bytes;
    for (qint32 n = first; n <= last; ++n) {
        bytes += Pack(size, n);
    }
    return bytes;
}

QString Folder(const char *format)
{
    // A task that gives no result turns into an empty path here, so the check that uses it fails
    // instead of reading an empty optional.
    return RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QLatin1String(format))).value_or(QString());
}

class RecorderTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // The recorders below open their files in these folders straight away, so the folders are
        // seen to before each test, and only after the base class has done its own set-up.
        ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    }
};

} // namespace

TEST_F(RecorderTest, TheRingHoldsWholePacksAndWrapsToItsStart)
{
    // 16000 bytes a second in packs of 16000: 30 minutes are 1800 packs
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".mp3"),
                      16000, 128000, 30, QStringLiteral("Loop FM"), QString());
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    // The recorder shares these four objects with the test: it updates the box's ring parameters,
    // opens the streams in objects and adds to files. They are declared before it so that they
    // outlive it.
    StreamRingRecorder recorder(box, objects, files, lock);
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    ASSERT_TRUE(objects.idlingStream);
    EXPECT_EQ(QFileInfo(recorder.RingFilePath()).fileName(), QStringLiteral("~aWRsaW5n-") + GUID);
    EXPECT_EQ(QFileInfo(recorder.RingFilePath()).absolutePath(), QDir(Folder("individual")).absolutePath());

    // Held as a reference, so each check below sees the values as the recorder has just left them.
    const StreamRingParameters &ring = box.RingParameters();
    for (qint32 n = 1; n <= 1800; ++n) {
        recorder.RecordBytes(Pack(16000, n));
    }
    // Exactly 1800 packs fill the ring without wrapping it. The lap counter moves only with the
    // pack that is written over the start.
    EXPECT_EQ(ring.RingCounter, 0);
    EXPECT_EQ(ring.CurrentMinPosition, 0);
    EXPECT_EQ(ring.CurrentMaxPosition, 28'800'000);
    recorder.RecordBytes(Pack(16000, 1801));
    // Pack 1801 replaces pack 1 at offset 0. The readable window slides by one pack, to 16,000 up
    // to 28,816,000, and the file keeps its size.
    EXPECT_EQ(ring.RingCounter, 1);
    EXPECT_EQ(ring.CurrentMinPosition, 16'000);
    EXPECT_EQ(ring.CurrentMaxPosition, 28'816'000);
    EXPECT_EQ(objects.idlingStream->size(), 28'800'000);

    // The last two packs lie across the ring file's end; the copy must leave the writer's place alone.
    const qint64 writerAt = objects.idlingStream->pos();
    // The buffer holds half a pack, so the 32,000 bytes take at least four reads. They start at
    // 28,784,000, the last slot of the file, and continue at offset 0.
    QByteArray buffer(8000, '\0');
    QFile out(QDir(Home()).filePath(QStringLiteral("last-two")));
    ASSERT_TRUE(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_TRUE(Wavoret::Common::ShoutCast::RecordHelper().CopyStreams(
        *objects.idlingStream, out, ring.CurrentMaxPosition - 32'000, 32'000, ring.RingLengthInByteCount, buffer));
    out.seek(0);
    EXPECT_TRUE(out.readAll() == Packs(16000, 1800, 1801));
    EXPECT_EQ(objects.idlingStream->pos(), writerAt);

    // A zero state counts from 0 again and writes over the ring's start.
    recorder.SetIdlingStreamToZeroState();
    // No earlier pack had the number 5000, so finding it at offset 0 proves a new write and not
    // old content.
    recorder.RecordBytes(Pack(16000, 5000));
    EXPECT_EQ(ring.RingCounter, 0);
    EXPECT_EQ(ring.CurrentMinPosition, 0);
    EXPECT_EQ(ring.CurrentMaxPosition, 16'000);
    // This moves the position the recorder writes at, which is acceptable only because no pack is
    // recorded after it.
    objects.idlingStream->seek(0);
    EXPECT_TRUE(objects.idlingStream->read(16000) == Pack(16000, 5000));

    // Stopping ends the ring for good: the stream is released and the file is gone from the disk.
    ASSERT_TRUE(RunTask(recorder.StopRingRecorder()));
    EXPECT_FALSE(objects.idlingStream);
    EXPECT_FALSE(QFileInfo::exists(recorder.RingFilePath()));
    EXPECT_EQ(recorder.Status(), Wavoret::Common::RingRecorderState::STOPPED);
}

TEST_F(RecorderTest, ARingStartedOnePackInKeepsEveryPackAtItsStreamPosition)
{
    // The reader keeps a connection's first pack for itself: the recorder's first pack is the second.
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".mp3"),
                      16000, 128000, 30, QStringLiteral("Loop FM"), QString());
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    StreamRingRecorder recorder(box, objects, files, lock);
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    // This has to come before the first pack. Otherwise pack 1 would count from 0, and each later
    // position would be one pack behind the stream.
    recorder.SetStreamStartPosition(16'000);
    const StreamRingParameters &ring = box.RingParameters();
    recorder.RecordBytes(Pack(16000, 1));
    // The window starts at 16,000 and not at 0, since the bytes before that never reached the
    // ring.
    EXPECT_EQ(ring.CurrentMinPosition, 16'000);
    EXPECT_EQ(ring.CurrentMaxPosition, 32'000);
    for (qint32 n = 2; n <= 1800; ++n) {
        recorder.RecordBytes(Pack(16000, n));
    }
    // pack n lies at stream position n * 16000, at offset (n * 16000) % ring in the file
    EXPECT_EQ(ring.CurrentMinPosition, 16'000);
    EXPECT_EQ(ring.CurrentMaxPosition, 28'816'000);
    // Pack 1800 starts at 28,800,000 and so lands at offset 0, which begins lap 1. That slot had
    // been empty so far, so no pack is lost yet and the window still starts with pack 1 at 16,000.
    EXPECT_EQ(ring.RingCounter, 1);
    EXPECT_EQ(objects.idlingStream->size(), 28'800'000);
    QByteArray bytes(32'000, '\0');
    // Reads the last slot and the first one together: pack 1799 before the wrap and pack 1800
    // behind it.
    ASSERT_TRUE(Wavoret::Common::ShoutCast::RecordHelper().GetSequenceBytes(
        *objects.idlingStream, 28'784'000, ring.RingLengthInByteCount, bytes));
    EXPECT_TRUE(bytes == Packs(16000, 1799, 1800));
    RunTask(recorder.StopRingRecorder());
}

TEST_F(RecorderTest, AContinuousRecordingStartsANewFileAfterAnHourAndLosesNoPack)
{
    // 10 bytes a second in packs of 10: an hour is 3600 packs
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".mp3"), 10,
                      80, 30, QStringLiteral("Radio X"), QString());
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    StreamRingRecorder recorder(box, objects, files, lock);
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    recorder.RecordBytes(Pack(10, 0)); // before the recording: ring only
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::RECORD_WAIT)));
    FilesHolder &continued = files.StreamContinueFiles();
    // The first file is there as soon as the switch is done, before a pack arrives for it.
    ASSERT_EQ(continued.TotalStoredFilesCount(), 1);

    for (qint32 n = 1; n <= 3600; ++n) {
        recorder.RecordBytes(Pack(10, n));
    }
    // A full hour still belongs to the first file; the change comes with the pack after it, not
    // with the one that completes the hour.
    EXPECT_EQ(continued.TotalStoredFilesCount(), 1);
    // The next pack opens the second file on the pool; packs meanwhile are kept for it.
    for (qint32 n = 3601; n <= 3605; ++n) {
        recorder.RecordBytes(Pack(10, n));
    }
    // The opening runs beside the recording, so the test waits for the second file to be counted.
    // The packs after this point then follow the five that came during the opening.
    ASSERT_TRUE(WaitUntil([&] { return continued.TotalStoredFilesCount() == 2; }));
    for (qint32 n = 3606; n <= 3625; ++n) {
        recorder.RecordBytes(Pack(10, n));
    }
    // Going back to idling ends the continuous file while the ring keeps recording.
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    recorder.RecordBytes(Pack(10, 9999)); // after the recording: ring only

    const QString folder = Folder("continual");
    // The entries are pointers to the recorder's own file records, so the list taken here also
    // shows what ProcessStoredFiles changes later.
    const auto stored = continued.StoredFiles();
    ASSERT_EQ(stored.size(), 2);
    for (const auto &file : stored) {
        EXPECT_TRUE(file->TempFileName().startsWith(QStringLiteral("~dGVtcGNvbnRpbnVlZmlsZQ==-")));
        EXPECT_TRUE(file->ResultFileName().startsWith(QStringLiteral("Radio X_")));
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(file->TempFileName())));
    }
    EXPECT_EQ(stored[0]->FileLengthInSeconds(), 3600);
    // 25 seconds are packs 3601 to 3625 at one second each: the five from around the opening and
    // the twenty sent afterwards.
    EXPECT_EQ(stored[1]->FileLengthInSeconds(), 25);

    ASSERT_TRUE(RunTask(recorder.ProcessStoredFiles(Wavoret::Common::FinishRecordType::SAVE_CONTINUE)));
    EXPECT_TRUE(recorder.IsReady());
    // Packs 0 and 9999 went to the ring only and must appear in neither file.
    const QByteArray expected[] = {Packs(10, 1, 3600), Packs(10, 3601, 3625)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(stored[i]->IsFinished());
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(stored[i]->TempFileName())));
        const QByteArray content = ReadBytes(QDir(folder).filePath(stored[i]->ResultFileName()));
        // Saving an .mp3 puts a tag in front of the audio, so the packs can be compared only from
        // behind it.
        EXPECT_TRUE(content.startsWith("ID3")) << i;
        // The audio begins behind the whole tag, and every pack of the hour is in its file.
        EXPECT_TRUE(AudioBehindTag(content) == expected[i]) << i;
    }
    // Both opened in the same second: the second got a name of its own.
    EXPECT_NE(stored[0]->ResultFileName(), stored[1]->ResultFileName());
    RunTask(recorder.StopRingRecorder());
}

// 120 characters of 3 bytes are 360 bytes, against the limit of 255 checked below. Saving has to
// shorten the name and still finish the file, or the recording would stay under its temporary
// name.
TEST_F(RecorderTest, AStationWithALongNameGetsItsContinuousFileOnSave)
{
    // 3 bytes a character: the station's name alone is longer than a file name may be
    const QString station = QString::fromUtf16(u"\u653e").repeated(120);
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".aac"), 10,
                      80, 30, station, QString());
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    StreamRingRecorder recorder(box, objects, files, lock);
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::RECORD_WAIT)));
    for (qint32 n = 1; n <= 5; ++n) {
        recorder.RecordBytes(Pack(10, n));
    }
    // The recording is ended before the stored files are processed, so all five packs belong to a
    // closed file.
    ASSERT_TRUE(RunTask(recorder.SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    ASSERT_TRUE(RunTask(recorder.ProcessStoredFiles(Wavoret::Common::FinishRecordType::SAVE_CONTINUE)));

    const auto stored = files.StreamContinueFiles().StoredFiles();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0]->IsFinished());
    const QString name = stored[0]->ResultFileName();
    EXPECT_LE(name.toUtf8().size(), 255);
    // 50 characters are 150 bytes, which leaves 105 for the time and the extension, so at least
    // this much of the station's name has to survive.
    EXPECT_TRUE(name.startsWith(station.left(50))) << name.toStdString();
    // the station's name is cut, not the time behind it
    EXPECT_TRUE(QRegularExpression(QStringLiteral("_[0-9]+[-_][0-9]+[-_][0-9]+_[0-9]+-[0-9]+-[0-9]+\\.aac$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    const QDir folder(Folder("continual"));
    // Here the whole file is compared, unlike in the .mp3 test: an .aac result holds the packs and
    // nothing in front of them.
    EXPECT_TRUE(ReadBytes(folder.filePath(name)) == Packs(10, 1, 5));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{name}) << "a file left under its temporary name";
    RunTask(recorder.StopRingRecorder());
}

TEST_F(RecorderTest, AStopWhileTheNextHourlyFileOpensWaitsForIt)
{
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".aac"), 10,
                      80, 30, QStringLiteral("Radio X"), QString());
    StreamObjects objects;
    StreamFilesHolder files;
    std::mutex lock;
    // Held by pointer so that the test can destroy the recorder while the box, the streams and the
    // file list live on.
    auto recorder = std::make_unique<StreamRingRecorder>(box, objects, files, lock);
    ASSERT_TRUE(RunTask(recorder->SwitchRecordingType(ShadowRecorderState::IDLINGRECORDING)));
    ASSERT_TRUE(RunTask(recorder->SwitchRecordingType(ShadowRecorderState::RECORD_WAIT)));
    // Pack 3601 is the first one past the hour and sets off the opening of the second file.
    for (qint32 n = 1; n <= 3601; ++n) {
        recorder->RecordBytes(Pack(10, n));
    }
    // The opening of the second file is under way; the stop must not leave it behind.
    ASSERT_TRUE(RunTask(recorder->StopRingRecorder()));
    recorder.reset();
    // The condition is never true, so this is a plain pause of 300 ms. An opening that outlived
    // the recorder would get the time to run and show itself in the checks below.
    WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    // The second file counts although the stop came during its opening: the stop waited for it and
    // did not drop it.
    EXPECT_EQ(files.StreamContinueFiles().TotalStoredFilesCount(), 2);
    // A stream that was released and one that was merely closed are both accepted.
    EXPECT_FALSE(objects.continueStream && objects.continueStream->isOpen());
}

TEST_F(RecorderTest, AStreamWithoutARingIsNotRecorded)
{
    // The value that is 128000 or 80 in the other boxes is 0 here, and this stream gets no ring.
    StreamInfoBox box(QStringLiteral("s"), QStringLiteral("srv"), QStringLiteral("st"), GUID, QStringLiteral(".aac"),
                      8192, 0, 30, QStringLiteral("Pulse 24"), QString());
    DataChannel channel(8192, 0, 2, false);
    StateModule state;
    RecorderModule module(&box, &channel, &state);
    ASSERT_TRUE(RunTask(module.StartRecorderModule()));
    // The start runs to its end without starting a recording: the module stays stopped and does
    // not take up the channel. Its ring recorder exists but has no file.
    EXPECT_EQ(module.Status(), Wavoret::Common::RecorderState::STOPPED);
    EXPECT_FALSE(channel.InUse());
    EXPECT_TRUE(module.RingRecorder()->RingFilePath().isEmpty());
    // Stopping must also complete for a module that never began to record.
    EXPECT_TRUE(RunTask(module.StopRecorderModule()));
}
