// The media controls as another program on the session bus sees them: playerctl reads the status and
// the song and presses the buttons. Runs inside a D-Bus session of its own (tests/support/with-audio.sh).
#include "SmtcRecords.h"
#include "TaskRunner.h"
#include "TempHome.h"
#include "api/xmpp/XmppManager.h"
#include "common/settings/LocalSettings.h"
#include "modules/playback/smtc/CustomSmtcWorker.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Wavoret;
using namespace Wavoret::Testing;
using namespace Wavoret::Testing::Smtc;
using namespace std::chrono_literals;
using Common::MediaPlaybackStatus;
using Platform::SystemMediaTransportControls;
using Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcInfo;
using Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcWorker;
using Button = SystemMediaTransportControls::Button;

namespace {

// All three fields are filled, so the metadata test can compare title, artist and cover. The next
// song has no cover; only its title is looked for.
const Song kSong{QStringLiteral("Blue Hour"), QStringLiteral("Mira Lane"), QStringLiteral("https://img.example.org/1.jpg")};
const Song kNextSong{QStringLiteral("Low Tide"), QStringLiteral("Oren Vale"), {}};

// The process answers the bus on its own event loop, so a client must never be waited for blockingly.
QString RunClient(const QString &program, const QStringList &arguments)
{
    // Runs a client to its end and returns its output. A failure is reported with the client's own
    // error text but does not stop the test, since the fatal gtest checks cannot be used in a
    // function that returns a value.
    QProcess process;
    process.start(program, arguments);
    // Checks the process state again and again for up to ten seconds while this side stays able to
    // answer the client's calls.
    const bool finished = WaitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
        << process.readAllStandardError().toStdString();
    // Trimmed because command line clients end their output with a newline, which would break the
    // exact comparisons.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString Playerctl(const QStringList &arguments)
{
    // Names the player, so another one on the same bus is neither read nor pressed.
    return RunClient(QStringLiteral("playerctl"), QStringList{QStringLiteral("-p"), QStringLiteral("wavoret")} + arguments);
}

// A call on the controls' object through gdbus, which, unlike playerctl, asks nothing first.
QString Gdbus(const QString &method, const QStringList &arguments = {})
{
    // Takes the full method name with its interface, and the arguments follow it in order. The
    // reply comes back in gdbus notation, so the string Wavoret in a variant reads (<'Wavoret'>,).
    return RunClient(QStringLiteral("gdbus"),
                     QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                 QString::fromLatin1(SystemMediaTransportControls::kBusName),
                                 QStringLiteral("--object-path"),
                                 QString::fromLatin1(SystemMediaTransportControls::kObjectPath),
                                 QStringLiteral("--method"), method}
                         + arguments);
}

// Stands in for the playback side that the player component hands the presses to.
class FakePlaybackSide : public QObject {
public:
    // Notes the presses in the order they arrive and changes no playback state. A test that needs
    // another status has to set it through the worker.
    explicit FakePlaybackSide(SystemMediaTransportControls &controls)
    {
        connect(&controls, &SystemMediaTransportControls::ButtonPressed, this,
                [this](Button button) { presses.append(button); });
    }
    QList<Button> presses;
};

// Every test starts with the controls on the bus, a station with kSong loaded and the status
// Playing.
class MprisControlsTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);
        // A failed assertion in SetUp keeps gtest from running the test body, so no client is
        // started against controls that were not enabled.
        ASSERT_TRUE(controls.set_IsEnabled(true));
        controls.set_IsPlayEnabled(true);
        controls.set_IsPauseEnabled(true);
        // The id holds a slash, a letter outside ASCII and a space on purpose: the track id test
        // needs characters that must be escaped.
        info->FillCustomRadioSMTC(Station(QStringLiteral("radio/\u00e4 1"), kSong, false, true));
        // Hands the filled info and the status to the controls. Run to its end here, so the first
        // client already finds the song.
        ASSERT_TRUE(RunTask(worker.UpdateSMTC(info, MediaPlaybackStatus::Playing)));
    }

    // Declared first because the worker and the fake playback side are both built on it. They are
    // destroyed before it, in reverse order.
    SystemMediaTransportControls controls;
    std::shared_ptr<CustomSmtcInfo> info = std::make_shared<CustomSmtcInfo>();
    CustomSmtcWorker worker{controls, info};
    FakePlaybackSide playback{controls};
};

} // namespace

TEST_F(MprisControlsTest, ClientsSeeWhoPlaysWhatAndHow)
{
    // The list has one player per line and may hold others, so it is searched for the name and not
    // compared as a whole.
    EXPECT_TRUE(RunClient(QStringLiteral("playerctl"), {QStringLiteral("-l")}).split(QLatin1Char('\n')).contains(
        QStringLiteral("wavoret")));
    EXPECT_EQ(Gdbus(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    {QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")}),
              QStringLiteral("(<'Wavoret'>,)"));
    EXPECT_EQ(Playerctl({QStringLiteral("status")}), QStringLiteral("Playing"));
    // the station's id holds characters an object path may not: the metadata is still readable
    EXPECT_EQ(Playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                         QStringLiteral("{{title}}|{{artist}}|{{mpris:artUrl}}")}),
              kSong.title + QLatin1Char('|') + kSong.artist + QLatin1Char('|') + kSong.cover);
    // Each byte not allowed in a path element becomes an underscore and two hex digits. The slash
    // gives _2f, the letter's two UTF-8 bytes give _c3_a4 and the space gives _20; the plain 1
    // follows, hence the ending _201.
    EXPECT_EQ(Playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:trackid")}),
              QStringLiteral("'/org/wavoret/track/radio_2f_c3_a4_201'"));
}

TEST_F(MprisControlsTest, PressesReachThePlaybackSideWhileTheirButtonIsOffered)
{
    // The same client command is sent twice and must arrive as two different buttons: Pause while
    // the status is Playing, Play once it is Stopped.
    Playerctl({QStringLiteral("play-pause")});
    // Needed between the two presses, since the fake side does not stop anything when it gets
    // Pause.
    ASSERT_TRUE(RunTask(worker.UpdateSMTC(info, MediaPlaybackStatus::Stopped)));
    Playerctl({QStringLiteral("play-pause")});
    Playerctl({QStringLiteral("stop")});
    Playerctl({QStringLiteral("next")});
    // previous is not offered for this station
    Gdbus(QStringLiteral("org.mpris.MediaPlayer2.Player.Previous"));
    // Previous was called directly on the object and the call itself succeeded, yet it is missing
    // here: a button that is not offered gives no press. The list also fixes the order of the
    // other four.
    EXPECT_EQ(playback.presses, (QList<Button>{Button::Pause, Button::Play, Button::Stop, Button::Next}));
}

TEST_F(MprisControlsTest, EveryChangeIsAnnouncedToFollowers)
{
    // Stays running for the whole test and prints a line for each change, so the changes must
    // reach it as announcements and not through a new query.
    QProcess follow;
    follow.start(QStringLiteral("playerctl"), {QStringLiteral("-p"), QStringLiteral("wavoret"), QStringLiteral("--follow"),
                                               QStringLiteral("metadata"), QStringLiteral("--format"),
                                               QStringLiteral("{{status}} {{title}}")});
    QStringList lines;
    // Collects the lines read so far and looks for the wanted one among all of them. Each expected
    // line differs from the others, so an earlier one cannot satisfy a later check.
    auto sees = [&](const QString &line) {
        return WaitUntil(
            [&] {
                // Takes only complete lines; a half-written one stays in the process buffer until
                // the next turn.
                while (follow.canReadLine())
                    lines.append(QString::fromUtf8(follow.readLine()).trimmed());
                return lines.contains(line);
            },
            10s);
    };
    // Waiting for the first line makes sure the follower is listening before anything changes.
    EXPECT_TRUE(sees(QStringLiteral("Playing Blue Hour"))) << lines.join(QLatin1Char('/')).toStdString();

    // Brings a new song for the station that is playing, matched by the same id. The worker is not
    // called, so the new title can only come from this event.
    emit Api::Events::XmppManager::Instance().OnMessageStreamListReplaceItemReceived(
        {ReplaceEvent({ListItem(QStringLiteral("radio/\u00e4 1"), kNextSong)})});
    EXPECT_TRUE(sees(QStringLiteral("Playing Low Tide"))) << lines.join(QLatin1Char('/')).toStdString();

    // Only the status is new. The follower must still show Low Tide, so the replaced song has to
    // survive an update made with the same info object.
    ASSERT_TRUE(RunTask(worker.UpdateSMTC(info, MediaPlaybackStatus::Stopped)));
    EXPECT_TRUE(sees(QStringLiteral("Stopped Low Tide"))) << lines.join(QLatin1Char('/')).toStdString();
    // The follower does not end by itself. It is killed and waited for, so the process object is
    // not destroyed while its program still runs.
    follow.kill();
    follow.waitForFinished();
}
