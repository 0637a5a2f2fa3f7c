// A station controller whose peers misbehave: a station that trickles or dies while it plays and
// records, a service that does not answer during a start, and a disk that fills during a recording.

#include "ControllerEvents.h"
#include "FakeStation.h"
#include "SmallDisk.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "common/FolderWorker.h"
#include "engine/recorder/RecorderModule.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using namespace Wavoret::Testing;
using Wavoret::Common::ControllerState;
using Wavoret::Common::FinishRecordType;
using Wavoret::Common::ReaderState;
using Wavoret::Common::RecorderState;
using Wavoret::Common::ShadowPlayerState;
using Wavoret::Common::ShadowRecorderState;

namespace {

// Audio bytes in one pack. The size checks on recorded files are multiples of it, for example 20 *
// 1024 = 20480 bytes.
constexpr int METAINT = 1024;

QByteArray Header()
{
    return FakeStation::Mp3Header(METAINT);
}

QByteArray Packs(int count)
{
    return FakeStation::SilentMp3Packs(count, METAINT);
}

// Takes every pack of the player's channel, as the player does.
struct Listener {
    explicit Listener(DataChannel *channel)
    {
        // Connected before the channel is started, so the first pack is not missed. The direct
        // connection empties the channel inside the event itself; a pack left in a channel that is
        // in use would stop the reader from fetching the next.
        QObject::connect(channel, &DataChannel::OnChannelIsFilled, channel, [this, channel] {
            QByteArray pack;
            channel->GetBytesFromChannel(pack, true);
            ++packs;
        }, Qt::DirectConnection);
        channel->StartStreamChannel();
    }
    int packs = 0;
};

// Gives each test a scripted station and a fake service whose mirror list points at it. A test
// sets the station's answer first, then starts a controller; the station and the reports are
// fixture members and so outlive the controllers in the test bodies.
class StationTrouble : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        reports->mirrors = {station.Url(QStringLiteral("/live"))};
    }

    void Answer(StationAnswer answer) { station.Answer(QStringLiteral("/live"), std::move(answer)); }
    // Callers compare the result with true, so an empty optional fails the check just as a refused
    // start does.
    std::optional<bool> Start(StreamController &controller)
    {
        return RunTask(controller.StartController(QStringLiteral("session-1"), QStringLiteral("server-1"),
                                                  MakeStation(QStringLiteral("st-9"), QStringLiteral("MP3")), true,
                                                  nullptr));
    }
    static QStringList FilesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
    static QString RecordingFolder(const char *format)
    {
        // A failed lookup becomes an empty string here, so it shows up as a failing file check in
        // the test rather than as an exception.
        return RunTask(Wavoret::Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"),
                                                                             QLatin1String(format)))
            .value_or(QString());
    }

    FakeStation station;
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();
};

} // namespace

TEST_F(StationTrouble, AStationThatDiesWhileRecordingEndsTheControllerInErrorAndKeepsTheRecording)
{
    Answer({Header() + Packs(4), false});
    StreamController controller(reports);
    ControllerEvents events(controller);
    ASSERT_EQ(Start(controller), true);
    controller.set_IsPlayingController(true);
    controller.set_IsRecordingController(true);
    Listener player(controller.Reader()->PlayerChannel());
    ASSERT_TRUE(RunTask(controller.Recorder()->ManageRecording(ShadowRecorderState::RECORD_WAIT)));
    // Noted while the recording runs, because the path is checked again after the failure and once
    // more after the stop.
    const QString ring = controller.Recorder()->RingRecorder()->RingFilePath();

    // more of the stream, then the station goes away
    QTcpSocket *listener = station.LastListener();
    ASSERT_NE(listener, nullptr);
    listener->write(Packs(20));
    // Closes only after the bytes written above have gone out, so the 20 packs reach the reader
    // before the connection ends.
    listener->disconnectFromHost();
    ASSERT_TRUE(WaitUntil([&] { return controller.Status() == ControllerState::ERROR; }, 5s));
    // Waited for separately from the status, since the status may already read ERROR before the
    // event has been counted.
    ASSERT_TRUE(WaitUntil([&] { return events.errorStarting == 1; }, 2s));

    const auto &record = controller.StateOperator()->Status();
    EXPECT_EQ(record->ControllerStateIndex(), ControllerState::ERROR);
    EXPECT_EQ(record->PlayerStateIndex(), ShadowPlayerState::STOPPED);
    EXPECT_EQ(record->RecorderStateIndex(), ShadowRecorderState::STOPPED);
    EXPECT_EQ(controller.Reader()->Status(), ReaderState::STOPPED);
    EXPECT_EQ(controller.Recorder()->Status(), RecorderState::STOPPED);
    EXPECT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("ConnectionEnded")).size() == 1; }, 2s));
    EXPECT_EQ(events.Counts(), (std::array<int, 4>{1, 1, 0, 0}));
    // the ring stays until the stop; the continuous file is finished as a stop that keeps it finishes it
    EXPECT_TRUE(QFileInfo::exists(ring));
    auto &continuous = controller.Recorder()->FilesHolder()->StreamContinueFiles();
    ASSERT_EQ(continuous.TotalStoredFilesCount(), 1);
    const auto stored = continuous.StoredFiles().first();
    const QString folder = RecordingFolder("continual");
    EXPECT_TRUE(stored->IsFinished());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(stored->TempFileName())));
    // A lower bound: the 20 packs sent after the recording began must be in the file. The four
    // packs sent with the header are left out of the sum, because some of them may have passed
    // before the recorder joined.
    EXPECT_GE(QFileInfo(QDir(folder).filePath(stored->ResultFileName())).size(), 20 * METAINT);

    // the user stops the station and keeps the recording
    ASSERT_TRUE(RunTask(controller.StopControllerAsync(), 2s));
    EXPECT_EQ(controller.Status(), ControllerState::STOPPED);
    // The stop adds one to each of the last two counters and leaves the first two as the failure
    // left them.
    EXPECT_EQ(events.Counts(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_FALSE(QFileInfo::exists(ring));
    // The file was already finished when the station died, so saving again must change nothing: it
    // stays finished and does not shrink.
    ASSERT_TRUE(RunTask(controller.Recorder()->RingRecorder()->ProcessStoredFiles(FinishRecordType::SAVE_CONTINUE)));
    EXPECT_TRUE(stored->IsFinished());
    EXPECT_GE(QFileInfo(QDir(folder).filePath(stored->ResultFileName())).size(), 20 * METAINT);
    // The predicate never holds, so this simply runs the event loop for 100 ms. A second end
    // report would arrive in that time and break the count below.
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(reports->Calls(QStringLiteral("ConnectionEnded")).size(), 1);
}

TEST_F(StationTrouble, ARecordingThatARunLeftUnderWayIsKeptByTheNextStart)
{
    Answer({Header() + Packs(4), false});
    StreamController controller(reports);
    ASSERT_EQ(Start(controller), true);
    Listener player(controller.Reader()->PlayerChannel());
    ASSERT_TRUE(RunTask(controller.Recorder()->ManageRecording(ShadowRecorderState::RECORD_WAIT)));
    auto &continuous = controller.Recorder()->FilesHolder()->StreamContinueFiles();
    ASSERT_EQ(continuous.TotalStoredFilesCount(), 1);
    const auto stored = continuous.StoredFiles().first();
    const QDir folder(RecordingFolder("continual"));
    station.LastListener()->write(Packs(20));
    // Waits until the data is on disk under the temporary name. Stopping earlier could leave a
    // shorter file and make the size check at the end meaningless.
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(folder.filePath(stored->TempFileName())).size() >= 20 * METAINT; }, 5s));
    // the run ends without a stop of the recording, as one that is killed does
    ASSERT_TRUE(RunTask(controller.StopControllerAsync(), 2s));
    // Stopping the controller without ending the recording leaves the temporary file in place,
    // which is the precondition for the clean-up that follows.
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(stored->TempFileName())));

    QStringList kept;
    // The clean-up is expected to keep the recording under its final name and to list that name in
    // `kept`. The temporary name must be gone afterwards, with at least the 20 packs still in the
    // result.
    EXPECT_EQ(RunTask(Wavoret::Common::FolderWorker().CleanTemporaryFiles(&kept)), true);
    EXPECT_EQ(kept, QStringList{stored->ResultFileName()});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(stored->TempFileName())));
    EXPECT_GE(QFileInfo(folder.filePath(stored->ResultFileName())).size(), 20 * METAINT);
}

TEST_F(StationTrouble, AStopDuringTheStartEndsItWithinASecond)
{
    const QByteArray stream = Header() + Packs(10);
    const struct {
        const char *name;
        StationAnswer answer;
        bool serviceHolds;
    } cases[] = {
        {"the station trickles its first pack", {stream, false, Header().size() + 10, 100ms}, false},
        {"the service does not answer", {stream, false}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.answer);
        reports->holding = c.serviceHolds;
        StreamController controller(reports);
        ControllerEvents events(controller);
        std::optional<bool> started;
        // The coroutine captures by reference, so both this lambda and `started` must outlive it.
        // The task is awaited below, before the loop body ends.
        auto start = [&]() -> QCoro::Task<> {
            started = co_await controller.StartController(QStringLiteral("session-1"), QStringLiteral("server-1"),
                                                          MakeStation(QStringLiteral("st-9"), QStringLiteral("MP3")),
                                                          true, nullptr);
        };
        auto starting = start();
        // Runs the event loop so that the start can reach the point where it hangs; the status
        // check then proves that it has not ended by itself.
        WaitUntil([] { return false; }, 200ms);
        ASSERT_EQ(controller.Status(), ControllerState::STARTING);
        EXPECT_TRUE(RunTask(controller.StopControllerAsync(), 1s));
        EXPECT_TRUE(RunTask(std::move(starting), 1s));
        // An empty optional is not equal to false, so this also proves that the start really
        // returned instead of being dropped.
        EXPECT_EQ(started, false);
        EXPECT_EQ(controller.Status(), ControllerState::STOPPED);
        EXPECT_EQ(events.Counts(), (std::array<int, 4>{0, 0, 1, 1}));
        // The reports object is shared by the cases and by the tear-down, so the hold has to be
        // lifted here.
        reports->holding = false;
    }
}

TEST_F(StationTrouble, AFullDiskEndsTheRecordingVisiblyWhileTheStationPlaysOn)
{
    // The disk takes 98304 bytes while the station sends 400 * 1024 = 409600 bytes of audio, so
    // writing must fail well before the stream runs out. It is set up before the folder check,
    // which then creates its folders on it.
    SmallDisk disk(Music(), 96 * 1024);
    ASSERT_TRUE(RunTask(Wavoret::Common::FolderWorker().CheckForFolderExisting()));
    Answer({Header() + Packs(400), false});
    StreamController controller(reports);
    ASSERT_EQ(Start(controller), true);
    Listener player(controller.Reader()->PlayerChannel());
    ASSERT_TRUE(RunTask(controller.Recorder()->ManageRecording(ShadowRecorderState::RECORD_WAIT)));

    const auto &record = controller.StateOperator()->Status();
    // The write error is visible in the text alone: the index reads STOPPED, as after an ordinary
    // stop. A change that resets the text on stopping would hide the failure from the user.
    ASSERT_TRUE(WaitUntil([&] { return record->RecorderStateText() == RecorderModule::WRITE_ERROR_TEXT; }, 5s));
    EXPECT_EQ(record->RecorderStateIndex(), ShadowRecorderState::STOPPED);
    EXPECT_EQ(controller.Recorder()->Status(), RecorderState::STOPPED);
    EXPECT_EQ(controller.Status(), ControllerState::STARTED);
    EXPECT_EQ(record->ControllerStateIndex(), ControllerState::STARTED);
    // the player is no longer held back by the recorder
    const int heard = player.packs;
    // The count taken just before is the baseline. Fifty further packs can be heard only if the
    // recorder's channel no longer blocks reading, which the check on its use confirms.
    station.LastListener()->write(Packs(50));
    EXPECT_TRUE(WaitUntil([&] { return player.packs >= heard + 50; }, 5s));
    EXPECT_FALSE(controller.Reader()->RecorderChannel()->InUse());
    EXPECT_EQ(controller.Recorder()->FilesHolder()->StreamContinueFiles().TotalStoredFilesCount(), 1);
    ASSERT_TRUE(RunTask(controller.StopControllerAsync(), 2s));
}
