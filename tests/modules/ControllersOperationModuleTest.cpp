// The controller registry: one controller per station for playing and recording, roles given once,
// failed and lost stations, stopping everything, the download sticker sweep, and the list under
// hand-outs and removals from several threads.

#include "ControllerEvents.h"
#include "FakeStation.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "modules/controller/ControllersOperationModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

using namespace Wavoret::Testing;
using namespace Wavoret::Shared::ViewModel::Modules;
using Wavoret::Common::ControllerState;
using Wavoret::Common::ShadowDownloaderState;
using Controller::ControllersOperationModule;
using ItemController = ControllersOperationModule::ItemController;
using StreamController = ControllersOperationModule::StreamController;
using EpisodeController = ControllersOperationModule::EpisodeController;
using LocalController = ControllersOperationModule::LocalController;
using Controllers = QList<std::shared_ptr<ItemController>>;

namespace {

// Serve passes this one value to both the header and the packs, so the interval the station
// announces and the spacing of its body agree.
constexpr int METAINT = 1024;

// Makes a new object on every call. Two calls with "ep-1" give two records that share only the
// uid, so a test that gets one controller for both shows that the registry matches by uid and not
// by pointer.
std::shared_ptr<EpisodeController::Episode> Episode(const QString &uid)
{
    auto episode = std::make_shared<EpisodeController::Episode>();
    episode->set_episodeUID(uid);
    episode->set_mediaType(QStringLiteral("audio"));
    return episode;
}

// The uid goes on the inner file object, not on the record around it. As with episodes, repeated
// calls share nothing but the uid.
std::shared_ptr<LocalController::LocalFile> LocalFile(const QString &uid)
{
    auto file = std::make_shared<LocalController::LocalFile>();
    file->file()->set_fileUID(uid);
    return file;
}

// Gives each test a local station, a fake stream service and a fresh registry. Tests change what
// the service offers through reports->mirrors and what the station sends through Serve, then ask
// the registry for controllers.
class ControllerRegistry : public TempHomeTest {
protected:
    // The base set-up comes first. The mirror list points at the local station, and activation
    // comes last because it hands the registry the session that was just made empty.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        Serve("audio/mpeg");
        reports->mirrors = {station.Url(QStringLiteral("/live"))};
        session.SetEmptySession();
        registry.ActivateModule(session, requests, nullptr);
    }

    // Controllers are stopped while the station, the session and the temporary home still exist. A
    // stop that yields no result counts as false, so one that hangs fails the test instead of
    // passing unseen.
    void TearDown() override
    {
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        TempHomeTest::TearDown();
    }

    // Can be called again in the middle of a test to give the same path another content type, as
    // the test of failed starts does.
    void Serve(const QByteArray &contentType)
    {
        station.Answer(QStringLiteral("/live"),
                       {FakeStation::Mp3Header(METAINT, contentType) + FakeStation::SilentMp3Packs(4, METAINT), false});
    }

    // Waits for the hand-out and folds two outcomes into one: a missing result and a null
    // controller both come back as nullptr. The station record is built anew on each call, so only
    // the uid ties two calls together.
    std::shared_ptr<StreamController> ForUsing(const QString &uid, bool forPlaying)
    {
        return RunTask(registry.GetStreamControllerForUsing(MakeStation(uid, QStringLiteral("MP3")), forPlaying,
                                                            nullptr))
            .value_or(nullptr);
    }

    FakeStation station;
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();
    Session::SessionControllerModule session;
    Request::RequestControllerModule requests;
    // Declared last: it takes reports in its initialiser, so reports must be built before it, and
    // it is destroyed first, before the modules it was activated with.
    ControllersOperationModule registry{reports};
};

TEST_F(ControllerRegistry, PlayingAndRecordingAStationShareOneControllerAndEachRoleIsGivenOnce)
{
    const auto recording = ForUsing(QStringLiteral("st-1"), false);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->Status(), ControllerState::STARTED);
    // A hand-out for recording sets neither flag. The caller has to claim the recording role
    // itself, while the playing role below is set by the hand-out.
    EXPECT_FALSE(recording->IsPlayingController() || recording->IsRecordingController());
    recording->set_IsRecordingController(true);  // as the recording control does

    const auto playing = ForUsing(QStringLiteral("st-1"), true);
    ASSERT_EQ(playing, recording);
    EXPECT_TRUE(playing->IsPlayingController() && playing->IsRecordingController());
    // Still one request, so the hand-out for playing reused the open connection and did not start
    // another.
    EXPECT_EQ(station.Requests().size(), 1);
    EXPECT_EQ(registry.GetCurrentPlayingController(), recording);
    EXPECT_EQ(registry.GetCurrentRecordingControllersId(), QStringList{QStringLiteral("st-1")});

    // the playing role is taken: a second connection, and look-ups still find the first
    const auto second = ForUsing(QStringLiteral("st-1"), true);
    ASSERT_TRUE(second);
    // Both roles of the first controller are taken by now, so a further request for playing gets a
    // new controller with the same id. A look-up by id then has two candidates and must return the
    // older one.
    EXPECT_NE(second, recording);
    EXPECT_EQ(second->Status(), ControllerState::STARTED);
    EXPECT_EQ(station.Requests().size(), 2);
    EXPECT_EQ(registry.GetControllerByControllerId(QStringLiteral("st-1")), recording);
    EXPECT_EQ(registry.Controllers(), (Controllers{recording, second}));
}

TEST_F(ControllerRegistry, AnEpisodeRoleIsGivenOnceAndALocalFileIsReturnedAsItIs)
{
    // The same controller comes back exactly when the two requests want different roles. Playing
    // and then downloading gives one entry in the list, playing twice gives two.
    const struct {
        const char *name;
        bool firstForPlaying;
        bool secondForPlaying;
        bool same;
    } cases[] = {
        {"play, then download", true, false, true},
        {"download, then play", false, true, true},
        {"play twice", true, true, false},
        {"download twice", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-1")), c.firstForPlaying);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Status(), ControllerState::STARTED);
        EXPECT_EQ(first->IsPlayingController(), c.firstForPlaying);
        if (!c.firstForPlaying)
            first->set_IsDownloadingController(true);  // as the download control does
        const auto second = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-1")), c.secondForPlaying);
        EXPECT_EQ(second == first, c.same);
        EXPECT_EQ(registry.Controllers().size(), c.same ? 1 : 2);
        // Empties the list before the next row. Without this the controllers of "ep-1" from one
        // row would be found in the next, and the expected sizes of 1 and 2 would not hold.
        ASSERT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
    }

    const auto local = registry.GetLocalControllerForUsing(LocalFile(QStringLiteral("file-1")), true);
    // The flag is cleared to show that a second request for playing does not set it again: local
    // files are found by uid, and their role is neither checked nor claimed.
    local->set_IsPlayingController(false);
    EXPECT_EQ(registry.GetLocalControllerForUsing(LocalFile(QStringLiteral("file-1")), true), local);
    EXPECT_FALSE(local->IsPlayingController());
}

TEST_F(ControllerRegistry, AStationThatCannotStartGivesNullAndLeavesNoEntry)
{
    const struct {
        const char *name;
        QByteArray contentType;
        bool reachable;
    } cases[] = {
        {"nothing listens", "audio/mpeg", false},
        {"no audio stream", "text/html", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.contentType);
        // The first row points the mirror at a port where nothing listens, so the connection
        // fails. The second reaches the station but gets a content type that is not audio, so the
        // start fails after an answer.
        reports->mirrors = {c.reachable ? station.Url(QStringLiteral("/live"))
                                        : QStringLiteral("http://127.0.0.1:%1/live").arg(ClosedPort())};
        EXPECT_EQ(ForUsing(QStringLiteral("st-1"), true), nullptr);
        EXPECT_TRUE(registry.Controllers().isEmpty());
        EXPECT_EQ(registry.GetCurrentPlayingController(), nullptr);
    }
}

TEST_F(ControllerRegistry, AStopDuringAStationsStartEndsItOnceAndTheHandOutGivesNull)
{
    reports->holding = true;  // the service does not answer the start's mirror request
    std::optional<std::shared_ptr<StreamController>> handedOut;
    // The lambda has a name because its coroutine reads the captures from the closure, which must
    // live until the task has finished.
    auto ask = [&]() -> QCoro::Task<> {
        handedOut = co_await registry.GetStreamControllerForUsing(
            MakeStation(QStringLiteral("st-1"), QStringLiteral("MP3")), true, nullptr);
    };
    // The coroutine runs at once up to its first real wait, so the starting controller is already
    // in the list on the next line, before the event loop has turned.
    auto asking = ask();
    ASSERT_EQ(registry.Controllers().size(), 1);
    ControllerEvents events(*registry.Controllers().first());

    ASSERT_TRUE(RunTask(registry.StopAllControllers(), 2s));
    ASSERT_TRUE(RunTask(std::move(asking), 2s));
    // An empty optional is not equal to a null pointer. This passes only if the coroutine ran to
    // its end and was given null, not if it never returned.
    EXPECT_EQ(handedOut, std::shared_ptr<StreamController>());
    EXPECT_EQ(events.Counts(), (std::array<int, 4>{0, 0, 1, 1}));
    EXPECT_TRUE(registry.Controllers().isEmpty());
    reports->holding = false;
}

TEST_F(ControllerRegistry, AStationThatWentAwayIsNotHandedOutAgain)
{
    const auto lost = ForUsing(QStringLiteral("st-1"), false);
    ASSERT_TRUE(lost);
    lost->set_IsRecordingController(true);
    ASSERT_NE(station.LastListener(), nullptr);
    station.LastListener()->disconnectFromHost();
    // The disconnect reaches the controller through the event loop. Asking again before the status
    // has changed could still find a controller that looks started.
    ASSERT_TRUE(WaitUntil([&] { return lost->Status() == ControllerState::ERROR; }, 5s));

    const auto fresh = ForUsing(QStringLiteral("st-1"), true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, lost);
    EXPECT_EQ(fresh->Status(), ControllerState::STARTED);
    // the lost one keeps its recording for the user to decide on
    EXPECT_TRUE(lost->IsRecordingController());
    EXPECT_FALSE(lost->IsPlayingController());
    // The lost controller is not replaced: both stay listed under one id, in the order they were
    // made.
    EXPECT_EQ(registry.Controllers(), (Controllers{lost, fresh}));
}

TEST_F(ControllerRegistry, StopAllStopsEveryKindAndEmptiesTheList)
{
    const auto stream = ForUsing(QStringLiteral("st-1"), true);
    ASSERT_TRUE(stream);
    const auto episode = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-1")), false);
    const auto local = registry.GetLocalControllerForUsing(LocalFile(QStringLiteral("file-1")), true);
    ASSERT_EQ(registry.Controllers().size(), 3);
    ControllerEvents episodeEvents(*episode);
    // The counts are watched from before the stop, so that a local file stopped both by the
    // handler below and by the walk would show up as 2.
    ControllerEvents localEvents(*local);
    // while the walk waits for the station, another user stops the local file
    QObject::connect(stream.get(), &ItemController::OnControllerStopped, [&] { local->StopController(); });

    ASSERT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
    EXPECT_EQ(stream->Status(), ControllerState::STOPPED);
    EXPECT_EQ(episode->Status(), ControllerState::STOPPED);
    EXPECT_EQ(local->Status(), ControllerState::STOPPED);
    EXPECT_EQ(episodeEvents.readyToRemove, 1);
    EXPECT_EQ(localEvents.readyToRemove, 1);
    EXPECT_TRUE(registry.Controllers().isEmpty());
}

TEST_F(ControllerRegistry, EndedDownloadsAreMarkedAtOneRefreshAndStoppedAtTheNextUnlessTheyPlay)
{
    // A row is stopped when its download has ended and it does not play. CANCELED with playing set
    // stays, CANCELED without it goes.
    const struct {
        ShadowDownloaderState state;
        bool playing;
        bool stopped;
    } rows[] = {
        {ShadowDownloaderState::FINISHED, false, true},
        {ShadowDownloaderState::ERROR, false, true},  // next to the one before
        {ShadowDownloaderState::DOWNLOADING, false, false},
        {ShadowDownloaderState::CANCELED, true, false},
        {ShadowDownloaderState::CANCELED, false, true},
    };
    Controllers kept;
    std::vector<std::shared_ptr<EpisodeController>> episodes;
    for (const auto &row : rows) {
        // The number of episodes so far makes the uids "ep-0" to "ep-4", so no two rows share a
        // controller.
        auto episode = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-%1").arg(episodes.size())),
                                                             false);
        episode->set_IsDownloadingController(true);
        episode->set_IsPlayingController(row.playing);
        episode->ResetSticker();
        episode->StateOperator()->Status()->set_DownloaderStateIndex(row.state);
        episodes.push_back(episode);
        // Survivors are collected in the order of creation, with the local file last, because the
        // final check compares lists and not sets.
        if (!row.stopped)
            kept << episode;
    }
    const auto local = registry.GetLocalControllerForUsing(LocalFile(QStringLiteral("file-1")), true);
    kept << local;
    const Controllers all = registry.Controllers();

    // The order matters: stickers worn out in one refresh are found by the delete step of the
    // next. With the two calls swapped, an ended download would be stopped at the very first
    // refresh.
    const auto refresh = [&] {
        registry.DeleteReadyEpisodeDownloaderStickers();
        registry.WearOutEpisodeDownloaderStickers();
    };
    refresh();
    EXPECT_EQ(registry.Controllers(), all);
    // The mark depends on the download state alone, so the canceled episode that plays is marked
    // too. Playing only keeps it from being stopped at the next refresh.
    for (std::size_t i = 0; i < episodes.size(); ++i)
        EXPECT_EQ(episodes[i]->Sticker()->ReadyToDelete(), rows[i].state != ShadowDownloaderState::DOWNLOADING) << i;

    refresh();
    EXPECT_EQ(registry.Controllers(), kept);
    for (std::size_t i = 0; i < episodes.size(); ++i)
        EXPECT_EQ(episodes[i]->Status() == ControllerState::STOPPED, rows[i].stopped) << i;
}

TEST_F(ControllerRegistry, AControllerThatLeavesOutlivesItsOwnStop)
{
    auto episode = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-1")), true);
    // A plain pointer is kept for the call, since holding a shared one would keep the controller
    // alive and hide what the test is about.
    ItemController *stopping = episode.get();
    const QPointer<ItemController> watch(stopping);
    episode.reset();  // the registry holds the last reference

    stopping->StopController();
    EXPECT_TRUE(registry.Controllers().isEmpty());
    // The list has let go of the controller, yet the object must still be there when
    // StopController returns, or the call would come back into a destroyed object. It is destroyed
    // later, while WaitUntil turns the event loop.
    EXPECT_FALSE(watch.isNull());
    EXPECT_TRUE(WaitUntil([&] { return watch.isNull(); }, 2s));
}

TEST_F(ControllerRegistry, HandOutsAndRemovalsFromSeveralThreadsLoseNothing)
{
    constexpr int THREADS = 4;
    // Has to be even. Own controllers are handled in pairs of rounds, 0 with 1 up to 298 with 299;
    // with an odd count the last one would stay registered but be missing from the expected list.
    constexpr int ROUNDS = 300;
    // Every thread claims and gives back the playing role of a few shared episodes, and makes and
    // stops controllers of episodes of its own (a stop meets hand-outs of other items only).
    std::vector<std::shared_ptr<ItemController>> shared;
    // Handed out for downloading, so their playing role is free when the threads begin to compete
    // for it.
    for (const char *uid : {"ep-0", "ep-1", "ep-2"})
        shared.push_back(registry.GetEpisodeControllerForUsing(Episode(QLatin1String(uid)), false));
    std::vector<std::shared_ptr<ItemController>> expected = shared;
    std::mutex expectedMutex;
    std::atomic<int> working = THREADS;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::shared_ptr<ItemController>> kept;
            std::shared_ptr<ItemController> own;
            for (int round = 0; round < ROUNDS; ++round) {
                auto claimed = registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("ep-%1").arg(round % 3)),
                                                                     true);
                // A shared controller means this thread won the role and must give it back. Any
                // other result was made because the role was taken; it keeps its own playing role,
                // so no later request can be given it.
                if (std::find(shared.begin(), shared.end(), claimed) != shared.end())
                    claimed->set_IsPlayingController(false);  // as the player does when it stops
                else
                    kept.push_back(claimed);  // the role was taken: a controller of its own
                auto next =
                    registry.GetEpisodeControllerForUsing(Episode(QStringLiteral("own-%1-%2").arg(t).arg(round)), true);
                // An even round holds its controller, and the following odd round stops that one
                // and keeps its own. Each thread so stops 150 and leaves 150 registered.
                if (round % 2 == 0) {
                    own = next;
                } else {
                    own->StopController();
                    kept.push_back(next);
                }
            }
            // The threads collect privately and merge once at the end, so the mutex does not put
            // their registry calls in step and hide races.
            std::lock_guard lock(expectedMutex);
            expected.insert(expected.end(), kept.begin(), kept.end());
            --working;
        });
    }
    // walks over the list meanwhile
    threads.emplace_back([&] {
        while (working > 0) {
            registry.WearOutEpisodeDownloaderStickers();
            registry.DeleteReadyEpisodeDownloaderStickers();
            registry.GetCurrentRecordingControllersId();
            registry.GetControllerByControllerId(QStringLiteral("ep-1"));
            registry.GetCurrentPlayingController();
        }
    });
    for (auto &thread : threads)
        thread.join();

    // The order of entries depends on the threads, so sets are compared. The shared pointers in
    // expected keep the controllers alive, so an address cannot be used again by a later one.
    std::set<ItemController *> expectedSet;
    for (const auto &controller : expected)
        expectedSet.insert(controller.get());
    std::set<ItemController *> registered;
    for (const auto &controller : registry.Controllers())
        registered.insert(controller.get());
    EXPECT_EQ(registered, expectedSet);
    // The set drops duplicates, so the size of the list is compared as well to catch a controller
    // registered twice.
    EXPECT_EQ(registry.Controllers().size(), expectedSet.size());
}

} // namespace
