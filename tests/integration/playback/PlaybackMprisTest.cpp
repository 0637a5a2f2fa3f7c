// The media controls with real playback behind them: the playback module plays a stand-in station
// into the null sink, and playerctl, as any program on the session bus, reads the status and the
// song and presses next, which has to reach the service, then play-pause and stop. The song comes as the service brings it:
// the title the station announced in-band, in a stream-list replace event over the session's event
// channel. Runs under tools/standin/run and tests/support/with-audio.sh.

#include "ControllerEvents.h"
#include "Playerctl.h"
#include "SinkLevel.h"
#include "StandinControl.h"
#include "ModulesOnSession.h"
#include "StandinFixture.h"
#include "TaskRunner.h"

#include "api/xmpp/XmppManager.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/playback/PlayerComponent.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/SystemMediaTransportControls.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace Wavoret::Testing {
namespace {

using namespace Shared::ViewModel::Modules;
using namespace std::chrono_literals;
using Api::Events::XmppManager;
using Common::ShadowPlayerState;
using Playback::PlayerComponent;

const QString kStation = QStringLiteral("st-01");

class PlaybackMpris : public StandinFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_AUDIO_SINK").isEmpty()) << "run inside with-audio.sh";
        StandinFixture::SetUp();
        opened = OpenAnonymousSession();
        ActivateOnSession(opened, session, requests, registry);
        XmppManager::Instance().SetReconnectTry(0);
        XmppManager::Instance().ConnectToXMPPServer(opened.session->jid(), opened.Id());
        ASSERT_TRUE(WaitUntil([] { return XmppManager::Instance().IsConnected(); }));
        playback.ActivateModule(&session, &requests, &registry, nullptr, nullptr);
        player = dynamic_cast<PlayerComponent *>(playback.Player());
        ASSERT_TRUE(player);
        // the controllers' states reach the playback units, as in the application
        statusUpdater = std::make_unique<Shared::ViewModel::StatusUpdaterViewModel>(
            Shared::ViewModel::StatusUpdaterViewModel::Parts{&playback, nullptr, nullptr});
    }

    void TearDown() override
    {
        if (player) {
            EXPECT_TRUE(RunTask(player->SwitchThePlayback(Common::PlaybackType::UNKNOWN, Common::PlaybackCommand::STOP,
                                                          nullptr, nullptr, nullptr),
                                40s));
        }
        // the controls' static instance would leave the bus only after the application object is gone
        Platform::SystemMediaTransportControls::Instance().set_IsEnabled(false);
        XmppManager::Instance().DissconnectFromXMPPServer();
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        StandinFixture::TearDown();
    }

    bool Stops()
    {
        return WaitUntil([this] { return player->CurrentPlaybackState() != ShadowPlayerState::PLAYING; }, 30s)
               && Shows({QStringLiteral("status")}, QStringLiteral("Stopped")) && SinkRms(1000ms) < SILENT_RMS;
    }

    bool Plays()
    {
        return WaitUntil([this] { return player->CurrentPlaybackState() == ShadowPlayerState::PLAYING; }, 30s)
               && registry.GetCurrentPlayingController() && SinkRms(1500ms) > AUDIBLE_RMS;
    }

    // What the service sends when the station's song changes.
    void ReplaceEventWithSong(const QString &artist, const QString &title)
    {
        const QJsonObject item{{"stream", QJsonObject{{"streamUID", kStation}}},
                               {"currentlyPlaying", QJsonObject{{"streamUID", kStation}, {"artist", artist}, {"title", title}}}};
        const QJsonObject event{{"TYPE", "jData.events.List.ReplaceItems"}, {"functionality", "broadcast"},
                                {"revision", 1}, {"data", QJsonArray{item}}};
        StandinControl::Call("POST", "/events",
                             QJsonDocument(QJsonObject{{"session", opened.Id()}, {"events", QJsonArray{event}}})
                                 .toJson(QJsonDocument::Compact));
    }

    Session::SessionControllerModule session;
    Request::RequestControllerModule requests;
    Shared::ViewModel::Modules::Controller::ControllersOperationModule registry;
    Playback::PlaybackControllerModule playback;
    PlayerComponent *player = nullptr;
    std::unique_ptr<Shared::ViewModel::StatusUpdaterViewModel> statusUpdater;
    OpenedSession opened;
};

TEST_F(PlaybackMpris, AClientSeesThePlayingSongAndItsButtonsReachTheApplication)
{
    // the station's page, with a next station offered
    auto station = MakeStation(kStation, QStringLiteral("MP3"));
    station->set_isNextEnabled(true);
    playback.SetUnitData(station, Common::UnitLocation::HEADER);
    ASSERT_TRUE(RunTask(playback.HeaderPlayPauseButtonClick(), 40s));
    ASSERT_TRUE(Plays());
    EXPECT_TRUE(Shows({QStringLiteral("status")}, QStringLiteral("Playing")));

    const QString song = StandinControl::AnnouncedSong(kStation);
    ASSERT_TRUE(song.contains(QStringLiteral(" - "))) << song.toStdString();
    const QString artist = song.section(QStringLiteral(" - "), 0, 0);
    const QString title = song.section(QStringLiteral(" - "), 1);
    ReplaceEventWithSong(artist, title);
    EXPECT_TRUE(Shows({QStringLiteral("metadata"), QStringLiteral("title")}, title));
    EXPECT_TRUE(Shows({QStringLiteral("metadata"), QStringLiteral("artist")}, artist));

    // next asks the service for the next station; its answer here is a list, so the station plays on
    Playerctl({QStringLiteral("next")});
    EXPECT_TRUE(WaitUntil([] { return !StandinControl::Requests("/broadcast/common/next").isEmpty(); }));
    EXPECT_TRUE(Plays());

    // play-pause stops the station (it cannot pause) and starts it again; stop stops it
    Playerctl({QStringLiteral("play-pause")});
    EXPECT_TRUE(Stops());
    Playerctl({QStringLiteral("play-pause")});
    EXPECT_TRUE(Plays());
    EXPECT_TRUE(Shows({QStringLiteral("status")}, QStringLiteral("Playing")));
    Playerctl({QStringLiteral("stop")});
    EXPECT_TRUE(Stops());
}

} // namespace
} // namespace Wavoret::Testing
