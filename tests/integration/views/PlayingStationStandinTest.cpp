// A playing station in the running application against the stand-in, heard in PulseAudio's null sink,
// with playerctl on with-audio.sh's session bus: the station page, the footer and the media controls
// follow the station's songs as the service reports them, and the media controls' buttons act as the
// footer's do; a station that cannot be reached is named while it connects, and the person is told.
// Run only inside the stand-in's start script under with-audio.sh.

#include "Playerctl.h"
#include "StandinAppFixture.h"

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;

const QString STATION = QStringLiteral("st-02");

class PlayingStationStandinTest : public StandinAppFixture {
protected:
    void StartStation()
    {
        Launch(DeviceFamily::DESKTOP);
        OpenRadioPage();
        Click(Entry(QStringLiteral("Tone Radio")));
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
        ASSERT_TRUE(PlaysAudibly(STATION));
    }

    // The text of a label of the page in front, or of the main page's (the footer's).
    QString Label(QQuickItem *within, const char *name) const
    {
        const auto *label = within->findChild<QQuickItem *>(QLatin1String(name));
        return label != nullptr ? label->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    bool Stops() const
    {
        const auto *player = dynamic_cast<const Shared::ViewModel::Modules::Playback::PlayerComponent *>(
            page->ViewModel()->PlaybackController()->Player());
        return player != nullptr
               && WaitUntil([player] { return player->CurrentPlaybackState() != Common::ShadowPlayerState::PLAYING; }, 30s)
               && Shows({QStringLiteral("status")}, QStringLiteral("Stopped")) && SinkRms(1000ms) < SILENT_RMS;
    }
};

TEST_F(PlayingStationStandinTest, ThePageTheFooterAndTheMediaControlsFollowTheSongs)
{
    StartStation();
    QStringList followed;
    // Each new song the station announces is shown, while it plays, where the station is shown: two on
    // its page, then two in the footer once the page is left.
    const auto follow = [&](QQuickItem *within, const char *label) {
        QString song, shown, controls;
        const bool followedOne = WaitUntil(
            [&] {
                song = StandinControl::AnnouncedSong(STATION);
                if (song.isEmpty() || followed.contains(song))
                    return false;
                shown = Label(within, label);
                controls = Playerctl({QStringLiteral("metadata"), QStringLiteral("title")});
                return shown == song && controls == song.section(QStringLiteral(" - "), 1);
            },
            40s);
        EXPECT_TRUE(followedOne) << label << " shows \"" << shown.toStdString() << "\" and the media controls \""
                                 << controls.toStdString() << "\" for \"" << song.toStdString() << "\"";
        followed << song;
    };
    follow(FrontItem(), "nowPlaying");
    follow(FrontItem(), "nowPlaying");
    page->Frame()->GoBack();
    ASSERT_EQ(PageInFront(), QStringLiteral("RadioPage"));
    follow(page->PageItem(), "detailText");
    follow(page->PageItem(), "detailText");
}

TEST_F(PlayingStationStandinTest, TheMediaControlsActAsTheFootersButtons)
{
    StartStation();
    EXPECT_TRUE(Shows({QStringLiteral("status")}, QStringLiteral("Playing")));
    // a station cannot pause: what pauses it stops it
    const struct {
        const char *command;
        bool plays;
    } steps[] = {{"play-pause", false}, {"play-pause", true}, {"play", true}, {"pause", false},
                 {"pause", false},      {"play", true},       {"stop", false}, {"play", true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.command);
        Playerctl({QLatin1String(step.command)});
        if (step.plays) {
            EXPECT_TRUE(PlaysAudibly(STATION));
            EXPECT_TRUE(Shows({QStringLiteral("status")}, QStringLiteral("Playing")));
        } else {
            EXPECT_TRUE(Stops());
        }
    }
}

TEST_F(PlayingStationStandinTest, AStationThatCannotBeReachedIsToldAndNamedWhileItConnects)
{
    Launch(DeviceFamily::DESKTOP);
    OpenRadioPage();
    // its one mirror answers with a broken header and then stays silent
    Click(Entry(QStringLiteral("Octave Live")));
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
    // while it connects, its page shows it
    const auto shown = [this](const char *name) {
        const auto *item = FrontItem()->findChild<QQuickItem *>(QLatin1String(name));
        return item != nullptr && item->isVisible() && item->width() > 0 && item->height() > 0;
    };
    EXPECT_TRUE(WaitUntil([&] { return shown("stationName") && shown("coverImage"); }, 2s));
    EXPECT_EQ(Label(FrontItem(), "stationName"), QStringLiteral("Octave Live"));
    // and its playback status shows that the start is under way
    EXPECT_TRUE(WaitUntil([&] { return shown("progressRing") && shown("statusTextBlock"); }, 2s));
    const auto *messages = page->ViewModel()->MessageShowing();
    EXPECT_FALSE(messages->GridVisibility()) << "it is still connecting";
    Screenshot("PlayingStationStandinTest-connecting-desktop");
    EXPECT_TRUE(WaitUntil([messages] { return messages->GridVisibility() && messages->Message().contains(QStringLiteral("Octave Live")); }, 30s))
        << messages->Message().toStdString();
    EXPECT_FALSE(messages->IsUiBlocked());
    EXPECT_TRUE(WaitUntil([messages] { return !messages->GridVisibility(); }, 10s)) << "the message goes by itself";
    EXPECT_TRUE(SinkRms(1000ms) < SILENT_RMS);
}

} // namespace
} // namespace Wavoret::Testing
