// Real sound from the player component into a PulseAudio null sink, against the stand-in's stations
// and episodes: an MP3 and an AAC station, an episode and a local MP3 file are each heard (RMS of
// the sink's monitor, by sox), a stop leaves the sink silent, and an episode started while a station
// plays stops the station. Runs under tools/standin/run and tests/support/with-audio.sh.

#include "ControllerEvents.h"
#include "SinkLevel.h"
#include "ModulesOnSession.h"
#include "StandinFixture.h"
#include "TaskRunner.h"

#include "common/FolderWorker.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/playback/PlayerComponent.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/SystemMediaTransportControls.h"

#include <QDir>
#include <QProcess>

namespace Wavoret::Testing {
namespace {

using namespace Shared::ViewModel::Modules;
using Common::PlaybackCommand;
using Common::PlaybackType;
using Common::ShadowPlayerState;
using Playback::PlayerComponent;

// Builds the address from the uid: "ep-signals-1" becomes /media/episodes/ep-signals-1.mp3 on the
// server the environment names. The second test also expects this uid back as the controller's id.
std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload> Episode(const QString &uid)
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload>();
    episode->set_episodeUID(uid);
    episode->set_mediaType(QStringLiteral("audio"));
    episode->set_url(QStringLiteral("http://%1/media/episodes/%2.mp3").arg(qEnvironmentVariable("WAVORET_STANDIN_SERVER"), uid));
    return episode;
}

class PlaybackAudio : public StandinFixture {
protected:
    void SetUp() override
    {
        // SinkRms records the monitor of the sink this variable names, so without it there is
        // nothing to measure.
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_AUDIO_SINK").isEmpty()) << "run inside with-audio.sh";
        StandinFixture::SetUp();
        // The modules are bound to the session first, because the player on the next line is built
        // from all three.
        ActivateOnSession(OpenAnonymousSession(), session, requests, registry);
        player = std::make_unique<PlayerComponent>(session, requests, registry);
    }

    void TearDown() override
    {
        // UNKNOWN, because teardown cannot tell which kind of source a test left playing when an
        // assertion ended it early. The player is stopped before it is destroyed, and the
        // remaining controllers are stopped after it.
        Switch(PlaybackType::UNKNOWN, PlaybackCommand::STOP);
        player.reset();
        // the controls' static instance would leave the bus only after the application object is gone
        Platform::SystemMediaTransportControls::Instance().set_IsEnabled(false);
        // A task that brings no result counts as a failure here.
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        StandinFixture::TearDown();
    }

    // Runs one command to its end, for at most 40 seconds. A caller passes only the source that
    // fits the type; a stop passes none. A failure is recorded but does not end the test, so
    // callers check the state afterwards.
    void Switch(PlaybackType type, PlaybackCommand command, PlayerComponent::Station station = nullptr,
                PlayerComponent::Episode episode = nullptr, PlayerComponent::LocalFile file = nullptr)
    {
        EXPECT_TRUE(RunTask(player->SwitchThePlayback(type, command, station, episode, file), std::chrono::seconds(40)));
    }

    // Says that something plays, not what: a test that changes the source has to identify it by
    // other means.
    bool Playing()
    {
        return WaitUntil([this] { return player->CurrentPlaybackState() == ShadowPlayerState::PLAYING; });
    }

    // A local recording: two seconds of tone in the cut-songs folder.
    PlayerComponent::LocalFile LocalRecording()
    {
        // The entity built below holds no path, only these same two words and the file name, so
        // they have to agree with the folder the file is written to.
        const QString folder = RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"),
                                                                                     QStringLiteral("individual")))
                                   .value_or(QString());
        EXPECT_FALSE(folder.isEmpty());
        const QString wav = QDir(folder).filePath(QStringLiteral("tone.wav"));
        // Six seconds of a 330 Hz sine in stereo, longer than the 2000 ms the test records.
        // execute blocks until sox ends and returns a negative number if it cannot start or
        // crashes, so comparing with 0 covers that too.
        EXPECT_EQ(QProcess::execute(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"),
                                                            QStringLiteral("44100"), QStringLiteral("-c"),
                                                            QStringLiteral("2"), wav, QStringLiteral("synth"),
                                                            QStringLiteral("6"), QStringLiteral("sine"),
                                                            QStringLiteral("330")}),
                  0);
        EXPECT_EQ(QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav,
                                                             QDir(folder).filePath(QStringLiteral("tone.mp3"))}),
                  0);
        auto local = std::make_shared<Types::Local::BroadcastLocalSingleFileEntity>();
        local->file()->set_fileUID(QStringLiteral("local-1"));
        local->file()->set_broadcastType(QStringLiteral("radio"));
        local->file()->set_placeType(QStringLiteral("individual"));
        local->file()->set_fullName(QStringLiteral("tone.mp3"));
        local->file()->set_mediaType(QStringLiteral("audio"));
        return local;
    }

    // Declared before the player, so that they outlive it even when the members are destroyed
    // without a reset.
    Session::SessionControllerModule session;
    Request::RequestControllerModule requests;
    Shared::ViewModel::Modules::Controller::ControllersOperationModule registry;
    std::unique_ptr<PlayerComponent> player;
};

// One player goes through all the cases in turn, so each case also shows that playback can start
// again after the previous stop.
TEST_F(PlaybackAudio, StationsEpisodesAndLocalFilesAreHeardAndAStopIsSilent)
{
    const struct {
        const char *name;
        PlaybackType type;
        PlayerComponent::Station station;
        PlayerComponent::Episode episode;
        // A flag instead of the file itself: the recording is made by external programs, and only
        // once its case is reached.
        bool local;
    } cases[] = {
        {"mp3 station", PlaybackType::RADIO, MakeStation(QStringLiteral("st-01"), QStringLiteral("MP3")), nullptr, false},
        {"aac station", PlaybackType::RADIO, MakeStation(QStringLiteral("st-08"), QStringLiteral("AAC")), nullptr, false},
        {"episode", PlaybackType::EPISODE, nullptr, Episode(QStringLiteral("ep-signals-1")), false},
        {"local file", PlaybackType::LOCAL, nullptr, nullptr, true},
    };
    for (const auto &c : cases) {
        Switch(c.type, PlaybackCommand::PLAY, c.station, c.episode, c.local ? LocalRecording() : nullptr);
        // Ends the whole test, not just this case: a level measured without playback would say
        // nothing.
        ASSERT_TRUE(Playing()) << c.name;
        // A failed recording gives -1 and fails here as well. The two limits, 0.01 and 0.001, lie
        // apart, so a faint level between them passes neither as sound nor as silence.
        EXPECT_GT(SinkRms(std::chrono::milliseconds(2000)), AUDIBLE_RMS) << c.name;

        Switch(c.type, PlaybackCommand::STOP);
        // Read without waiting: the stop has to be complete when its task ends.
        EXPECT_EQ(player->CurrentPlaybackState(), ShadowPlayerState::STOPPED) << c.name;
        EXPECT_FALSE(registry.GetCurrentPlayingController()) << c.name;
        // The condition is never true, so this waits the full 300 ms and lets sound already on its
        // way to the sink run out before the silence is measured.
        WaitUntil([] { return false; }, std::chrono::milliseconds(300));
        const double after = SinkRms(std::chrono::milliseconds(1000));
        // Needed beside the upper limit: the -1 of a failed recording would otherwise pass as
        // silence.
        EXPECT_GE(after, 0) << c.name;
        EXPECT_LT(after, SILENT_RMS) << c.name;
    }
}

TEST_F(PlaybackAudio, AnEpisodeStartedWhileAStationPlaysStopsTheStation)
{
    Switch(PlaybackType::RADIO, PlaybackCommand::PLAY, MakeStation(QStringLiteral("st-01"), QStringLiteral("MP3")));
    ASSERT_TRUE(Playing());
    // Kept from before the switch, because afterwards the registry must no longer find it by its
    // id.
    const auto station = registry.GetCurrentPlayingController();
    ASSERT_TRUE(station);

    // No stop is sent in between; starting the episode has to end the station by itself.
    Switch(PlaybackType::EPISODE, PlaybackCommand::PLAY, nullptr, Episode(QStringLiteral("ep-signals-2")));
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(station->IsPlayingController());
    EXPECT_FALSE(registry.GetControllerByControllerId(QStringLiteral("st-01")));
    EXPECT_EQ(registry.GetCurrentPlayingController()->ControllerId(), QStringLiteral("ep-signals-2"));
    EXPECT_FALSE(player->CurrentStationSource());
    // With the station's controller no longer playing, the sound measured here has to be the
    // episode's.
    EXPECT_GT(SinkRms(std::chrono::milliseconds(1500)), AUDIBLE_RMS);
}

} // namespace
} // namespace Wavoret::Testing
