// Recording stations against the stand-in: a playing station records on its own connection and plays
// on after the stop, a station that only records is stopped and dropped, a question left unanswered
// changes nothing, each completed switch tells the service which stations record (then the
// recordings tab hears of new files), and records and stops never overlap, not even while the
// question is open.

#include "ControllerEvents.h"
#include "StandinControl.h"
#include "ModulesOnSession.h"
#include "StandinFixture.h"
#include "TaskRunner.h"

#include "engine/state/ControllerStatusUpdater.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/recorder/RecorderControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QThreadPool>

#include <atomic>

namespace Wavoret::Testing {
namespace {

using namespace Shared::ViewModel::Modules;
using Common::ControllerState;
using Common::FinishRecordType;
using Common::ShadowRecorderState;
using Shared::ViewModel::Modules::Controller::ControllersOperationModule;
using StreamController = ControllersOperationModule::StreamController;
using StreamFilesHolder = Wavoret::Controller::Stream::Streaming::StreamFilesHolder;

// Answers with its answer, at once or, while held, when released.
class FakeDecision : public QObject, public Recorder::IStoredFilesDecision {
    Q_OBJECT

public:
    // Runs up to the wait at once and, when held, finishes after Released. The answer is read
    // after the wait, so a test may still change it while the question is open.
    QCoro::Task<FinishRecordType> AskAboutStoredFiles(StreamFilesHolder *filesHolder) override
    {
        // Counted before the wait, so asked == 1 with held set means that the question is open and
        // the stop behind it has not finished.
        ++asked;
        EXPECT_NE(filesHolder, nullptr);
        if (held)
            co_await qCoro(this, &FakeDecision::Released);
        co_return answer;
    }
    void Release()
    {
        // Cleared before the signal, so a question asked from here on is answered at once instead
        // of waiting for a signal that has already gone.
        held = false;
        Q_EMIT Released();
    }

    // Tests replace this to steer the outcome; UNSET plays the part of a question closed without a
    // choice.
    FinishRecordType answer = FinishRecordType::DO_NOT_SAVE_CONTINUE;
    bool held = false;
    int asked = 0;

Q_SIGNALS:
    void Released();
};

// "radio [st-01]": the update-recording reports, in the order they came.
QStringList RecordingReports()
{
    QStringList reports;
    for (const auto &request : StandinControl::Requests("/update_recording")) {
        const QJsonObject body = StandinControl::Body(request.toObject());
        QStringList ids;
        for (const auto &id : body[QLatin1String("recording")].toArray())
            ids << id.toString();
        const QString resource = body[QLatin1String("resource")].toString();
        // A missing resource reads as an empty string and is written as "-". A body with resource
        // "radio" and recording ["st-01"] gives "radio [st-01]"; the same body without a resource
        // gives "- [st-01]".
        reports << (resource.isEmpty() ? QStringLiteral("-") : resource) + QStringLiteral(" [") + ids.join(u',') + u']';
    }
    return reports;
}

class RecordingControl : public StandinFixture {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and GoogleTest then skips the test body, but TearDown
        // still runs.
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
        StandinFixture::SetUp();
        ActivateOnSession(OpenAnonymousSession(), session, requests, registry);
        // Shared with the recorder: the test keeps its own pointer to set the answer, hold the
        // question open and count how often it was asked.
        recorder.SetStoredFilesDecision(decision);
        recorder.ActivateModule(registry);
        // The direct connection runs the handler in the emitting thread at the moment of the
        // notice. A queued one would run later on the registry's thread, when more reports could
        // have arrived, and the count would no longer prove the order.
        QObject::connect(&Wavoret::Controller::ControllerStatusUpdater::Instance(),
                         &Wavoret::Controller::ControllerStatusUpdater::OnControllerRequiresAboutNewFile, &registry,
                         [this](Common::ControllerType type, bool updateOngoing) {
                             // from the pool: what the service had heard when the notice came
                             if (type == Common::ControllerType::RADIO && updateOngoing)
                                 reportsAtNotice = StandinControl::Requests("/update_recording").size();
                         }, Qt::DirectConnection);
        // Drops what opening the session sent, so the counts in the tests start from zero.
        StandinControl::Call("DELETE", "/requests");
    }

    void TearDown() override
    {
        // Stops controllers a test left recording or playing; a task that gives no result counts
        // as a failure through value_or(false).
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        // A report still going out from the pool calls the notice handler above, which writes into this fixture.
        QThreadPool::globalInstance()->waitForDone(10000);
        StandinFixture::TearDown();
    }

    static std::shared_ptr<StreamController::Station> Station(const char *uid)
    {
        return MakeStation(QLatin1String(uid), QStringLiteral("MP3"));
    }
    // Asks the registry for a controller that plays the station (the true flag). Gives null when
    // the task yields no result, so callers assert on the pointer before using it.
    std::shared_ptr<StreamController> Play(const char *uid)
    {
        return RunTask(registry.GetStreamControllerForUsing(Station(uid), true, nullptr)).value_or(nullptr);
    }
    // Returns once the start task has ended, so the controller can be checked right after it. The
    // reports go out from the pool and may come later. A failed assertion leaves this helper but
    // not the test that called it.
    void Record(const char *uid) { ASSERT_TRUE(RunTask(recorder.RadioRecorder()->StartRecordRadio(Station(uid)), 10s)); }
    // Passing means that the task ended, not that a recording did: it also passes when the
    // question stays unanswered or the station has no controller.
    void Stop(const char *uid) { ASSERT_TRUE(RunTask(recorder.RadioRecorder()->StopRecordRadio(Station(uid)), 10s)); }
    static ShadowRecorderState RecorderState(const std::shared_ptr<Wavoret::Controller::ItemController> &controller)
    {
        return controller->StateOperator()->Status()->RecorderStateIndex();
    }
    // Needs both the controller's flag and the recorder's state. RECORD_WAIT counts too, so the
    // result does not depend on whether the recorder has already moved on to RECORDING.
    static bool IsRecording(const std::shared_ptr<Wavoret::Controller::ItemController> &controller)
    {
        const auto state = RecorderState(controller);
        return controller->IsRecordingController()
               && (state == ShadowRecorderState::RECORD_WAIT || state == ShadowRecorderState::RECORDING);
    }
    // Both reports have gone out from the pool.
    QStringList ReportsAfterASwitch()
    {
        // Waits for two or more, not exactly two: a surplus report that has arrived then shows up
        // in the list the caller compares, instead of running the wait into its timeout.
        EXPECT_TRUE(WaitUntil([] { return StandinControl::Requests("/update_recording").size() >= 2; }, 10s));
        const QStringList reports = RecordingReports();
        // Empties the whole log, connection reports included, so the next switch is counted from
        // zero and later checks see only what came after this one.
        StandinControl::Call("DELETE", "/requests");
        return reports;
    }

    // Members are destroyed in reverse order: the recorder goes before the registry it was
    // activated on, and the registry before the requests and session modules.
    Session::SessionControllerModule session;
    Request::RequestControllerModule requests;
    ControllersOperationModule registry;
    std::shared_ptr<FakeDecision> decision = std::make_shared<FakeDecision>();
    Recorder::RecorderControllerModule recorder;
    // -1 means that no notice has come yet, while 0 would mean a notice ahead of any report.
    // Atomic because the handler writes it from a pool thread while the test reads it.
    std::atomic<int> reportsAtNotice = -1;
};

TEST_F(RecordingControl, APlayingStationRecordsOnItsOwnConnectionAndPlaysOnAfterTheStop)
{
    const auto playing = Play("st-01");
    ASSERT_TRUE(playing);
    // The station's first connection has to be in the log before recording starts; only then does
    // the unchanged count of 1 below show that recording opened no second one.
    ASSERT_TRUE(WaitUntil([] { return StandinControl::Requests("/connectionsucceeded").size() == 1; }, 5s));
    Record("st-01");
    // Compares pointers: recording must reuse the controller that plays, not put another one for
    // the same station beside it.
    EXPECT_EQ(registry.Controllers(), (QList<std::shared_ptr<Wavoret::Controller::ItemController>>{playing}));
    EXPECT_EQ(StandinControl::Requests("/connectionsucceeded").size(), 1);
    EXPECT_TRUE(playing->IsPlayingController());
    EXPECT_TRUE(IsRecording(playing)) << static_cast<int>(RecorderState(playing));
    EXPECT_EQ(ReportsAfterASwitch(), (QStringList{QStringLiteral("radio [st-01]"), QStringLiteral("- [st-01]")}));

    Stop("st-01");
    EXPECT_EQ(decision->asked, 1);
    EXPECT_EQ(registry.Controllers().size(), 1);
    // The question was answered with DO_NOT_SAVE_CONTINUE, the default. The controller stays
    // started and playing, and just its recording side goes back to idle.
    EXPECT_EQ(playing->Status(), ControllerState::STARTED);
    EXPECT_TRUE(playing->IsPlayingController());
    EXPECT_FALSE(playing->IsRecordingController());
    EXPECT_EQ(RecorderState(playing), ShadowRecorderState::IDLINGRECORDING);
    EXPECT_EQ(ReportsAfterASwitch(), (QStringList{QStringLiteral("radio []"), QStringLiteral("- []")}));
    // The notice comes from the pool and can trail the end of the stop task, so it is waited for
    // before its count is read.
    EXPECT_TRUE(WaitUntil([&] { return reportsAtNotice >= 0; }, 5s));
    EXPECT_EQ(reportsAtNotice, 2) << "the recordings tab hears of the files after both reports";
    // and no new connection after it
    EXPECT_EQ(StandinControl::Requests("/connectionsucceeded").size(), 0);
}

TEST_F(RecordingControl, AStationThatOnlyRecordsIsStoppedAndDroppedWhicheverTheChoice)
{
    // Both answers must end the same way. Each round begins and ends with no controller in the
    // registry, so the second round starts a new recording.
    for (const FinishRecordType answer : {FinishRecordType::SAVE_CONTINUE, FinishRecordType::DO_NOT_SAVE_CONTINUE}) {
        SCOPED_TRACE(static_cast<int>(answer));
        decision->answer = answer;
        Record("st-02");
        // Record gives no controller back, so it is looked up by station id; the cast gives null
        // if none is there. Holding the shared pointer keeps the controller alive, so its status
        // can still be read after the registry has dropped it.
        const auto recording =
            std::dynamic_pointer_cast<StreamController>(registry.GetControllerByControllerId(QStringLiteral("st-02")));
        ASSERT_TRUE(recording);
        EXPECT_FALSE(recording->IsPlayingController());
        EXPECT_TRUE(IsRecording(recording));
        EXPECT_EQ(ReportsAfterASwitch(), (QStringList{QStringLiteral("radio [st-02]"), QStringLiteral("- [st-02]")}));

        // Reset before the stop: in the second round it still holds the 2 of the first, and the
        // wait below would pass at once on that old value.
        reportsAtNotice = -1;
        Stop("st-02");
        EXPECT_TRUE(registry.Controllers().isEmpty());
        EXPECT_EQ(recording->Status(), ControllerState::STOPPED);
        EXPECT_EQ(ReportsAfterASwitch(), (QStringList{QStringLiteral("radio []"), QStringLiteral("- []")}));
        EXPECT_TRUE(WaitUntil([&] { return reportsAtNotice >= 0; }, 5s));
        EXPECT_EQ(reportsAtNotice, 2);
    }
}

TEST_F(RecordingControl, AnUnansweredQuestionLeavesTheRecordingRunningAndTellsNobody)
{
    Record("st-02");
    // The list is not needed here; the call waits for the start's two reports and clears them, so
    // the comparison further down sees the stops alone.
    ReportsAfterASwitch();
    const auto recording =
        std::dynamic_pointer_cast<StreamController>(registry.GetControllerByControllerId(QStringLiteral("st-02")));
    ASSERT_TRUE(recording);
    // With UNSET the stop task ends normally, but the recording and its controller must stay as
    // they were.
    decision->answer = FinishRecordType::UNSET;
    Stop("st-02");
    EXPECT_EQ(decision->asked, 1);
    EXPECT_TRUE(IsRecording(recording));
    EXPECT_EQ(recording->Status(), ControllerState::STARTED);
    EXPECT_EQ(registry.Controllers().size(), 1);
    // a report would have gone out by the time a second switch's has
    decision->answer = FinishRecordType::DO_NOT_SAVE_CONTINUE;
    // This stop is answered, so it must produce exactly two reports. Had the unanswered stop sent
    // its own, the list would be longer than two and the comparison would fail.
    Stop("st-02");
    EXPECT_EQ(ReportsAfterASwitch(), (QStringList{QStringLiteral("radio []"), QStringLiteral("- []")}));

    // no controller, no question
    Stop("st-02");
    // The two stops above asked once each; the third finds no controller and must leave the count
    // at 2.
    EXPECT_EQ(decision->asked, 2);
}

TEST_F(RecordingControl, SwitchesRunOneAfterAnotherAlsoWhileTheQuestionIsOpen)
{
    // two records in quick succession: the second starts its station only after the first records
    auto first = recorder.RadioRecorder()->StartRecordRadio(Station("st-01"));
    // QCoro tasks start running when called, without being awaited, so both switches are under way
    // here. One controller in the next check shows that the second is still waiting behind the
    // first.
    auto second = recorder.RadioRecorder()->StartRecordRadio(Station("st-02"));
    EXPECT_EQ(registry.Controllers().size(), 1);
    ASSERT_TRUE(RunTask(std::move(first), 10s));
    ASSERT_TRUE(RunTask(std::move(second), 10s));
    ASSERT_EQ(registry.Controllers().size(), 2);
    EXPECT_TRUE(IsRecording(registry.Controllers()[0]) && IsRecording(registry.Controllers()[1]));

    // a record behind an open question waits for the answer; the event loop runs meanwhile
    decision->held = true;
    // Neither task is awaited yet: the stop must get as far as its question, and the start queued
    // behind it must not go ahead.
    auto stop = recorder.RadioRecorder()->StopRecordRadio(Station("st-01"));
    auto third = recorder.RadioRecorder()->StartRecordRadio(Station("st-03"));
    ASSERT_TRUE(WaitUntil([&] { return decision->asked == 1; }, 5s));
    // Passes by timing out. st-01 and st-02 hold the count at 2; a start that did not wait would
    // have 300 ms of running event loop in which to add st-03.
    EXPECT_FALSE(WaitUntil([&] { return registry.Controllers().size() > 2; }, 300ms));
    decision->Release();
    ASSERT_TRUE(RunTask(std::move(stop), 10s));
    ASSERT_TRUE(RunTask(std::move(third), 10s));
    // st-01 only recorded, so its stop removed it. st-03 was added after that.
    EXPECT_EQ(registry.GetControllerByControllerId(QStringLiteral("st-01")), nullptr);
    const auto recording = registry.GetControllerByControllerId(QStringLiteral("st-03"));
    ASSERT_TRUE(recording);
    EXPECT_TRUE(IsRecording(recording));
}

} // namespace
} // namespace Wavoret::Testing

#include "RecordingControlTest.moc"
