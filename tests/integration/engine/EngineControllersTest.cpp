// The station controller against the stand-in's stations: start into the idling ring, both roles on
// one controller, a stop that comes during the start, the zero state, and a station that cannot be
// reached.

#include "ControllerEvents.h"
#include "FakeStation.h"
#include "StandinControl.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "engine/controller/StreamController.h"
#include "engine/state/ControllerStatusUpdater.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using namespace Wavoret::Testing;
using Wavoret::Common::ControllerState;
using Wavoret::Common::ReaderState;
using Wavoret::Common::RecorderState;
using Wavoret::Common::ShadowPlayerState;
using Wavoret::Common::ShadowRecorderState;
using Station = StreamController::Station;

namespace {

class EngineControllers : public TempHomeTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
        TempHomeTest::SetUp();
    }

    std::shared_ptr<FakeStreamReports> ReportsFor(const QString &uid)
    {
        auto reports = std::make_shared<FakeStreamReports>();
        reports->mirrors = StandinControl::Mirrors(uid);
        EXPECT_FALSE(reports->mirrors.isEmpty()) << uid.toStdString();
        return reports;
    }

    // The optional is RunTask's: empty means the start gave no result, false that it ended without
    // a started station. Comparing with true rejects both.
    static std::optional<bool> Start(StreamController &controller, const QString &uid, const QString &display)
    {
        return RunTask(controller.StartController(QStringLiteral("session-1"), QStringLiteral("server-1"),
                                                  MakeStation(uid, display), true, nullptr));
    }

    // The controller's status and its record are read from different places, so both are checked.
    // A start that failed or was cut short may leave no reader, hence the null check.
    static void ExpectStopped(const StreamController &controller)
    {
        EXPECT_EQ(controller.Status(), ControllerState::STOPPED);
        const auto &record = controller.StateOperator()->Status();
        EXPECT_EQ(record->ControllerStateIndex(), ControllerState::STOPPED);
        EXPECT_EQ(record->PlayerStateIndex(), ShadowPlayerState::STOPPED);
        EXPECT_EQ(record->RecorderStateIndex(), ShadowRecorderState::STOPPED);
        if (controller.Reader()) {
            EXPECT_EQ(controller.Reader()->Status(), ReaderState::STOPPED);
        }
    }
};

TEST_F(EngineControllers, AStartedStationRecordsTheRingAndServesBothRoles)
{
    const struct {
        const char *uid;
        const char *display;
    } stations[] = {{"st-01", "MP3"}, {"st-04", "AAC"}};
    for (const auto &s : stations) {
        SCOPED_TRACE(s.uid);
        StreamController controller(ReportsFor(QLatin1String(s.uid)));
        ControllerEvents events(controller);
        ASSERT_EQ(Start(controller, QLatin1String(s.uid), QLatin1String(s.display)), true);

        EXPECT_EQ(controller.Status(), ControllerState::STARTED);
        EXPECT_EQ(controller.Type(), Wavoret::Common::ControllerType::RADIO);
        EXPECT_EQ(controller.ControllerId(), QLatin1String(s.uid));
        EXPECT_FALSE(controller.ControllerGuid().isEmpty());
        const auto &record = controller.StateOperator()->Status();
        EXPECT_EQ(record->ControllerStateIndex(), ControllerState::STARTED);
        // The recorder object is running, but the record calls it idling: only the ring is being
        // filled, and nobody has asked for a recording yet.
        EXPECT_EQ(record->RecorderStateIndex(), ShadowRecorderState::IDLINGRECORDING);
        EXPECT_EQ(record->ControllerId(), QLatin1String(s.uid));
        EXPECT_EQ(record->MediaType(), Wavoret::Common::MediaType::AUDIO);
        ASSERT_NE(controller.Recorder(), nullptr);
        EXPECT_EQ(controller.Recorder()->Status(), RecorderState::STARTED);
        // A successful start moves the first count, a failed one the second, and a stop the last
        // two, as the tests here expect.
        EXPECT_EQ(events.Counts(), (std::array<int, 4>{1, 0, 0, 0}));

        // one controller carries both roles; the stop clears them before it says it may go
        controller.set_IsPlayingController(true);
        controller.set_IsRecordingController(true);
        ASSERT_TRUE(RunTask(controller.StopControllerAsync()));
        ExpectStopped(controller);
        EXPECT_EQ(events.Counts(), (std::array<int, 4>{1, 0, 1, 1}));
        EXPECT_TRUE(events.stoppedBeforeReady);
        EXPECT_TRUE(events.rolesClearedWhenReady);
    }
}

TEST_F(EngineControllers, AStopDuringTheStartEndsItTerminated)
{
    StreamController controller(ReportsFor(QStringLiteral("st-01")));
    ControllerEvents events(controller);
    std::optional<bool> started;
    ControllerState afterStart = ControllerState::NONE;
    auto start = [&]() -> QCoro::Task<> {
        started = co_await controller.StartController(QStringLiteral("session-1"), QStringLiteral("server-1"),
                                                      MakeStation(QStringLiteral("st-01"), QStringLiteral("MP3")),
                                                      true, nullptr);
        // Has to be read right after the start returns: once the stop is through, the controller
        // says STOPPED and TERMINATED can no longer be seen.
        afterStart = controller.Status();
    };
    // A QCoro task runs at once up to its first suspension, so the controller is already STARTING
    // when this call returns, and the stop below meets a start in progress.
    auto starting = start();
    ASSERT_EQ(controller.Status(), ControllerState::STARTING);
    ASSERT_TRUE(RunTask(controller.StopControllerAsync()));
    ASSERT_TRUE(RunTask(std::move(starting)));

    EXPECT_EQ(started, false);
    EXPECT_EQ(afterStart, ControllerState::TERMINATED);
    EXPECT_EQ(controller.Recorder(), nullptr);
    ExpectStopped(controller);
    EXPECT_EQ(events.Counts(), (std::array<int, 4>{0, 0, 1, 1}));
}

TEST_F(EngineControllers, TheZeroStateAdoptsANewSessionWithoutReconnecting)
{
    auto reports = ReportsFor(QStringLiteral("st-01"));
    StreamController controller(reports);
    ASSERT_EQ(Start(controller, QStringLiteral("st-01"), QStringLiteral("MP3")), true);
    ASSERT_TRUE(RunTask(controller.SetControllerToZeroState(QStringLiteral("session-2"), QStringLiteral("server-2"))));

    EXPECT_EQ(controller.SessionId(), QStringLiteral("session-2"));
    EXPECT_EQ(controller.WavoretServer(), QStringLiteral("server-2"));
    EXPECT_EQ(controller.Status(), ControllerState::STARTED);
    // The start made the first of the two reports and the new session the second. Its arguments
    // name the server before the session, the reverse of SetControllerToZeroState. The single
    // mirror lookup shows that the station was not looked up again.
    const auto connections = reports->Calls(QStringLiteral("ConnectionSucceeded"));
    ASSERT_EQ(connections.size(), 2);
    EXPECT_EQ(connections.at(1).args.mid(0, 2), (QStringList{QStringLiteral("server-2"), QStringLiteral("session-2")}));
    EXPECT_EQ(reports->Calls(QStringLiteral("GetStreamMirrors")).size(), 1);
    ASSERT_TRUE(RunTask(controller.StopControllerAsync()));

    // a controller that is not started only keeps the new values
    ASSERT_TRUE(RunTask(controller.SetControllerToZeroState(QStringLiteral("session-3"), QStringLiteral("server-3"))));
    EXPECT_EQ(controller.SessionId(), QStringLiteral("session-3"));
    EXPECT_EQ(reports->Calls(QStringLiteral("ConnectionSucceeded")).size(), 2);
}

TEST_F(EngineControllers, AStationWhoseEveryMirrorFailsEndsInError)
{
    // the stop ends the controller even when telling the stopped state fails
    for (const bool publishingFails : {false, true}) {
        SCOPED_TRACE(publishingFails ? "publishing fails" : "publishing works");
        auto reports = ReportsFor(QStringLiteral("st-07"));
        StreamController controller(reports);
        ControllerEvents events(controller);
        ASSERT_EQ(Start(controller, QStringLiteral("st-07"), QStringLiteral("MP3")), false);

        EXPECT_EQ(controller.Status(), ControllerState::ERROR);
        EXPECT_EQ(controller.StateOperator()->Status()->ControllerStateIndex(), ControllerState::ERROR);
        EXPECT_EQ(controller.Recorder(), nullptr);
        const auto failedMirrors = [&] { return reports->Calls(QStringLiteral("ConnectionFailed")).size(); };
        // The failure reports may come in after the start has returned, so the test waits until
        // there is one for each mirror.
        EXPECT_TRUE(WaitUntil([&] { return failedMirrors() == reports->mirrors.size(); }, 5s));
        EXPECT_EQ(events.Counts(), (std::array<int, 4>{0, 1, 0, 0}));

        // Context of the connection below. The updater is shared by the whole process, so
        // destroying guard at the end of the pass removes the throwing handler, which would
        // otherwise meet the stops of later tests.
        QObject guard;
        if (publishingFails) {
            QObject::connect(&Wavoret::Controller::ControllerStatusUpdater::Instance(),
                             &Wavoret::Controller::ControllerStatusUpdater::OnControllerStatusWasChanged, &guard,
                             [](const auto &status, auto) {
                                 if (status->ControllerStateIndex() == ControllerState::STOPPED)
                                     throw std::runtime_error("subscriber failed");
                             }, Qt::DirectConnection);
        }
        // Gives the stop a role to clear, so that the last check has something to prove.
        controller.set_IsPlayingController(true);
        ASSERT_TRUE(RunTask(controller.StopControllerAsync()));
        ExpectStopped(controller);
        EXPECT_EQ(events.Counts(), (std::array<int, 4>{0, 1, 1, 1}));
        EXPECT_TRUE(events.rolesClearedWhenReady);
    }
}

} // namespace
