// The player component without sound: a station that cannot be had is never shown playing and ends
// STOPPED, a station whose packs stop before the pre-buffer is full is given up, the volume and
// mute rules, and the repeat cycle.

#include "ControllerEvents.h"
#include "FakeStation.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "engine/state/ControllerStatusUpdater.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/playback/PlayerComponent.h"
#include "modules/playback/PlayerKeeper.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/SystemMediaTransportControls.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace Wavoret::Testing;
using namespace Wavoret::Shared::ViewModel::Modules;
using Wavoret::Common::PlaybackCommand;
using Wavoret::Common::PlaybackType;
using Wavoret::Common::ShadowPlayerState;
using Playback::PlayerComponent;
using Shown = Wavoret::Platform::SystemMediaTransportControls::MediaPlaybackStatus;

namespace {

// Runs the real player component with a real session, request module and controller registry; only
// the stream reports and the station are fakes. Two lists record what happens: one takes the
// states the status updater announces for the station, the other the player's own playback state.
class Player : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        session.SetEmptySession();
        // The registry is activated with the session and the requests before the player is built
        // on all three.
        registry.ActivateModule(session, requests, nullptr);
        player = std::make_unique<PlayerComponent>(session, requests, registry);
        // every player state shown for the station, in order
        QObject::connect(&Wavoret::Controller::ControllerStatusUpdater::Instance(),
                         &Wavoret::Controller::ControllerStatusUpdater::OnControllerStatusWasChanged, player.get(),
                         [this](const auto &status, auto) {
                             // Other controllers' announcements are left out; "st-1" is the uid
                             // PlayStation uses. The direct connection runs this inside the
                             // emitting call, so no state is recorded late.
                             if (status->ControllerId() == QLatin1String("st-1"))
                                 shown << status->PlayerStateIndex();
                         }, Qt::DirectConnection);
        // The signal carries only the property's name, so the state is read from the player when
        // the signal arrives.
        QObject::connect(player.get(), &PlayerComponent::PropertyChanged, player.get(), [this](const QString &name) {
            if (name == QLatin1String("CurrentPlaybackState"))
                states << player->CurrentPlaybackState();
        });
    }

    void TearDown() override
    {
        // The player goes first because it was built on the registry that is stopped next. This
        // also ends the connections made in SetUp, whose receiver is the player.
        player.reset();
        // A task that yields no result counts as a failure, just like one that answers false.
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        TempHomeTest::TearDown();
    }

    // The mirrors in the reports have to be set before this is called. The task must finish even
    // for a station that cannot be played; the failure shows in the recorded states.
    void PlayStation()
    {
        EXPECT_TRUE(RunTask(player->SwitchThePlayback(PlaybackType::RADIO, PlaybackCommand::PLAY,
                                                      MakeStation(QStringLiteral("st-1"), QStringLiteral("MP3")),
                                                      nullptr, nullptr)));
    }

    FakeStation station;
    // Shared with the registry, so a test can still set the mirrors after the registry has been
    // built.
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();
    Session::SessionControllerModule session;
    Request::RequestControllerModule requests;
    Controller::ControllersOperationModule registry{reports};
    std::unique_ptr<PlayerComponent> player;
    // This list and the next are destroyed before the player, being declared after it. The reset
    // in TearDown is what keeps the recording lambdas from outliving them.
    QList<ShadowPlayerState> shown;
    QList<ShadowPlayerState> states;
};

TEST_F(Player, AStationWhoseMirrorsAllFailIsNeverPlayingAndEndsStopped)
{
    const QString refused = QStringLiteral("http://127.0.0.1:%1/live").arg(ClosedPort());
    // The same address twice, so the player has to give up on a second mirror as well before it
    // ends STOPPED.
    reports->mirrors = {refused, refused};
    // a status no switch writes, to see the one the switch sends to the media controls
    auto &controls = Wavoret::Platform::SystemMediaTransportControls::Instance();
    controls.set_PlaybackStatus(Shown::Paused);
    PlayStation();

    EXPECT_FALSE(states.contains(ShadowPlayerState::PLAYING));
    EXPECT_EQ(player->CurrentPlaybackState(), ShadowPlayerState::STOPPED);
    // Asserted, because first() and last() must not be called on an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), ShadowPlayerState::CONNECTING);
    EXPECT_FALSE(shown.contains(ShadowPlayerState::PLAYING));
    EXPECT_EQ(shown.last(), ShadowPlayerState::STOPPED);
    EXPECT_FALSE(registry.GetCurrentPlayingController());
    // The write to the media controls runs on the thread pool and may come after the switch has
    // finished, so the test waits for the Paused set above to disappear.
    ASSERT_TRUE(WaitUntil([&] { return controls.PlaybackStatus() != Shown::Paused; }));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Stopped);
}

// The write to the media controls runs on the pool and may start only after the player has gone.
TEST_F(Player, AControlsWriteThatStartsAfterThePlayerWentStillReachesTheControls)
{
    auto &controls = Wavoret::Platform::SystemMediaTransportControls::Instance();
    controls.set_PlaybackStatus(Shown::Paused);
    // Every pool thread held, so that the write waits in the queue. The semaphores go with the last
    // task that uses them, not with the test.
    QThreadPool &pool = *QThreadPool::globalInstance();
    // One blocking task for each thread the pool may have: with four threads, four tasks fill it
    // and whatever is started next has to queue.
    const int threads = pool.maxThreadCount();
    auto held = std::make_shared<QSemaphore>();
    auto release = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i) {
        pool.start([held, release] {
            held->release();
            release->acquire();
        });
    }
    // Returns once every blocking task is running, as each gives one permit. Going on earlier
    // could leave a thread free to run the write at once.
    held->acquire(threads);
    // The switch must finish while the pool is full, so it cannot wait for its own write.
    EXPECT_TRUE(RunTask(player->SwitchThePlayback(PlaybackType::RADIO, PlaybackCommand::STOP, nullptr, nullptr,
                                                  nullptr)));
    // Destroyed with the write still queued. The second reset in TearDown then finds an empty
    // pointer and does nothing.
    player.reset();
    release->release(threads);

    ASSERT_TRUE(WaitUntil([&] { return controls.PlaybackStatus() != Shown::Paused; }));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Stopped);
}

TEST_F(Player, AStationThatStopsSendingBeforeThePreBufferIsGivenUp)
{
    // four packs, then silence: far less than the pre-buffer
    station.Answer(QStringLiteral("/live"),
                   {FakeStation::Mp3Header(1024) + FakeStation::SilentMp3Packs(4, 1024), false});
    reports->mirrors = {station.Url(QStringLiteral("/live"))};
    // Set before playing starts, and short so that the test does not sit through the usual wait
    // for a station that has gone silent.
    player->SetStationStartLimit(std::chrono::milliseconds(300));
    PlayStation();

    EXPECT_FALSE(states.contains(ShadowPlayerState::PLAYING));
    EXPECT_EQ(player->CurrentPlaybackState(), ShadowPlayerState::STOPPED);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), ShadowPlayerState::STOPPED);
    EXPECT_FALSE(registry.GetCurrentPlayingController());
    // Giving up also lets go of the station's source, not only of the controller.
    EXPECT_FALSE(player->CurrentStationSource());
}

TEST_F(Player, VolumeIsStoredAsGivenReadClampedAndZeroOrLessMutes)
{
    // The output belongs to a singleton, so the test reads the volume that the player actually
    // passed on.
    auto *output = Wavoret::Common::PlayerKeeper::Instance().AudioOutput();
    const struct {
        double set;
        double read;
        float output;
        bool muted;
    } cases[] = {{50, 50, 0.5f, false}, {150, 100, 1.0f, false}, {0, 0, 0.0f, true}, {-5, 0, 0.0f, true}};
    for (const auto &c : cases) {
        QStringList names;
        QObject::connect(player.get(), &PlayerComponent::PropertyChanged, player.get(),
                         [&names](const QString &name) { names << name; });
        player->set_Volume(c.set);
        EXPECT_DOUBLE_EQ(player->Volume(), c.read) << c.set;
        EXPECT_FLOAT_EQ(output->volume(), c.output) << c.set;
        EXPECT_EQ(player->IsMuted(), c.muted) << c.set;
        // Both names are expected in this order for each row, even where the muted state stays the
        // same, as from 50 to 150.
        EXPECT_EQ(names, (QStringList{QStringLiteral("IsMuted"), QStringLiteral("Volume")}));
        // The lambda refers to a list local to this round, so it must go before the round ends.
        // With no slot named, this drops every connection from the signal to this receiver,
        // including the state recorder made in SetUp.
        QObject::disconnect(player.get(), &PlayerComponent::PropertyChanged, player.get(), nullptr);
    }
}

TEST_F(Player, RepeatCyclesThroughItsThreeStatesAndLeavesOthersAlone)
{
    QSignalSpy changed(player.get(), &PlayerComponent::PropertyChanged);
    // Starting from 0, three switches go through 1 and 2 and back to 0, each raising one change.
    for (const int next : {1, 2, 0}) {
        player->SwitchRepeatOption();
        EXPECT_EQ(player->RepeatState(), next);
    }
    EXPECT_EQ(changed.count(), 3);
    // A value outside the cycle is kept: neither setting 7 nor switching from it raises a change,
    // so the count stays at 3.
    player->set_RepeatState(7);
    player->SwitchRepeatOption();
    EXPECT_EQ(player->RepeatState(), 7);
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
