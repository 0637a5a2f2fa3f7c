// The playback module over a fake player: what the footer and the header show for each page in
// front, the list margin, and that a button stops what plays of another kind (or the same station)
// before anything starts.

#include "SettingsFixture.h"
#include "TaskRunner.h"

#include "common/settings/LocalSettings.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "viewmodels/playback/PlaybackHelper.h"

#include "model/local/BroadcastLocalListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::NavigationTriple;
using Shared::ViewModel::Modules::Playback::IPlayerComponent;
using Shared::ViewModel::Modules::Playback::PlaybackControllerModule;
using Shared::ViewModel::Playback::PlaybackNavigation;
using Shared::ViewModel::Playback::ViewUnit;
using Types::Radio::BroadcastRadioSingleStationEntity;

// One recorded call of the player. The defaulted equality compares all three fields, so a whole
// log can be held against an expected list, and a missing, extra or reordered call fails the test.
struct Switch {
    PlaybackType type;
    PlaybackCommand command;
    // Empty when the call came without a station or with one that has no data.
    QString streamUid;
    bool operator==(const Switch &) const = default;
};

// Found by GoogleTest when a comparison of logs fails, which then prints readable entries such as
// "type/command/s1" in place of raw bytes. The two enums appear as their numbers.
std::ostream &operator<<(std::ostream &out, const Switch &s)
{
    return out << static_cast<int>(s.type) << "/" << static_cast<int>(s.command) << "/" << s.streamUid.toStdString();
}

// Stands in for the sound side of the module: it logs what it is told to switch and reports no
// state back. The tests therefore set the player state of the units by hand whenever the module
// has to believe that something plays.
class FakePlayer : public IPlayerComponent {
public:
    explicit FakePlayer(std::vector<Switch> &log) : log(log) {}
    // Logs and ends without suspending, so the log order is the order in which the module made the
    // calls. The episode and the file are ignored; a switch for one of those kinds would be logged
    // with an empty uid unless a station came with it.
    QCoro::Task<> SwitchThePlayback(PlaybackType type, PlaybackCommand command, Station station, Episode,
                                    LocalFile) override
    {
        // A null station and a station without data are both accepted, but data without a stream
        // is not: the stream is used unchecked.
        log.push_back({type, command, station && station->data() ? station->data()->stream()->streamUID() : QString()});
        co_return;
    }
    int RepeatState() const override { return 0; }
    double Volume() const override { return 50; }
    void set_Volume(double) override {}
    bool IsPlayerMuted() const override { return muted; }
    void SetPlayerMuted(bool value) override { muted = value; }

private:
    // Belongs to the fixture, which has to outlive the player. The calls stay readable there
    // although the module owns the player.
    std::vector<Switch> &log;
    bool muted = false;
};

// Builds a station with just a uid and a name made from it: "s1" gives "Station s1". Each call
// returns new objects, so two stations made with the same uid are different pointers, and the
// tests compare uids only.
std::shared_ptr<BroadcastRadioSingleStationEntity> Station(const QString &uid)
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    stream->set_name(QStringLiteral("Station ") + uid);
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(stream);
    auto station = std::make_shared<BroadcastRadioSingleStationEntity>();
    station->set_data(data);
    return station;
}

class PlaybackControllerModuleTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The bottom margin of the lists depends on the device family, and one test below switches
        // it to the console. Setting it here makes each test start from the desktop rule.
        Settings::LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        Fresh();
    }
    // A newly activated module, nothing switched yet, no page in front.
    void Fresh()
    {
        // Emptied in place, because the fake player of the current module still holds a reference
        // to this vector.
        switches.clear();
        // The page keeper is a singleton, so a page set by an earlier case would otherwise still
        // be in front.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        // Only the radio route is set here. A test that leads the module to load something of
        // another kind has to fill in that route as well.
        PlaybackNavigation navigation;
        // The service answers a context menu's station with that station for the footer.
        navigation.RadioItemNavigation = [](std::shared_ptr<Types::Radio::BroadcastRadioListItem> item, QString,
                                            FrameName, bool) -> QCoro::Task<NavigationTriple> {
            // The answer carries a newly built station, not the clicked object. What links the two
            // is the uid, so a click on "s2" comes back as another "s2".
            auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
            answer->set_BroadcastSingleViewAnswer(Station(item->stream()->streamUID()));
            co_return NavigationTriple{nullptr, answer, QString()};
        };
        // The module gets a factory and makes its own player from it. The factory captures the
        // fixture, which is how each new player comes to write into the same log. The assignment
        // also destroys the module of the previous case.
        module = std::make_unique<PlaybackControllerModule>(
            [this] { return std::make_unique<FakePlayer>(switches); }, navigation);
        module->ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // Leaves no page in front for whichever test uses the singleton next. The module itself is
        // still alive here and goes with the fixture.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        SettingsFixture::TearDown();
    }

    // These three return references into the current module. Fresh() replaces that module, so a
    // reference must not be kept across it.
    ViewUnit &Header() { return *module->States()->HeaderUnit(); }
    ViewUnit &Footer() { return *module->States()->FooterUnit(); }
    ViewUnit &Playing() { return *module->States()->PlayingUnit(); }

    // The station is what the player plays, as the status updater would show it.
    void Plays(const QString &uid, ShadowPlayerState state = ShadowPlayerState::PLAYING)
    {
        // Filling the unit is not enough to make the station count as playing; the state has to be
        // set too. Neither step goes through the player, so nothing is logged.
        module->SetUnitData(Station(uid), UnitLocation::PLAYING);
        Playing().UnitStatus()->set_PlayerStateIndex(state);
    }

    // Declared before the module and so destroyed after it, as the player inside the module refers
    // to this log.
    std::vector<Switch> switches;
    std::unique_ptr<PlaybackControllerModule> module;
};

// In the table a visible footer always goes with a bottom margin of 86 and a hidden one with 0.
// Take the second row: the page shows s1 while s2 plays, so s2 moves to the footer with a STOP
// icon and the header offers PLAY. In the first row the page shows the playing station itself, so
// the header carries PAUSE and no footer is needed.
TEST_F(PlaybackControllerModuleTest, FooterAndCentralIconsByPageInFront)
{
    using enum PlaybackCentralIcon;
    const struct {
        const char *what;
        FrameName page;
        QString playing;  // empty: nothing plays
        ShadowPlayerState state;
        QString header;
        bool footerVisible;
        QString footerUid;
        // Compared for the station page only; in the other rows the value is a filler.
        PlaybackCentralIcon headerIcon;
        // Not compared for the episode page, nor for a station page whose footer is hidden.
        PlaybackCentralIcon footerIcon;
        double listBottom;
    } cases[] = {
        {"station page of the playing station", FrameName::SINGLE_RADIO, "s1", ShadowPlayerState::PLAYING, "s1", false, "",
         PAUSE, PLAY, 0},
        {"station page, another station plays", FrameName::SINGLE_RADIO, "s2", ShadowPlayerState::PLAYING, "s1", true, "s2",
         PLAY, STOP, 86},
        {"station page, connecting counts", FrameName::SINGLE_RADIO, "s2", ShadowPlayerState::CONNECTING, "s1", true, "s2",
         PLAY, STOP, 86},
        {"station page, paused does not", FrameName::SINGLE_RADIO, "s2", ShadowPlayerState::PAUSED, "s1", false, "", PLAY,
         PLAY, 0},
        {"dashboard while a station plays", FrameName::DASHBOARD, "s2", ShadowPlayerState::BUFFERING, "", true, "s2", PLAY,
         PAUSE, 86},
        {"dashboard, nothing plays", FrameName::DASHBOARD, "", ShadowPlayerState::STOPPED, "", false, "", PLAY, PLAY, 0},
        {"podcast page while a station plays", FrameName::PODCAST, "s2", ShadowPlayerState::PLAYING, "", true, "s2", PLAY,
         PAUSE, 86},
        {"episode page while a station plays", FrameName::EPISODE, "s2", ShadowPlayerState::PLAYING, "", true, "s2", PLAY,
         PAUSE, 86},
        {"episode page, nothing plays", FrameName::EPISODE, "", ShadowPlayerState::STOPPED, "", false, "", PLAY, PLAY, 0},
    };
    for (const auto &c : cases) {
        // Without a new module, the header or playing station of the row before would still fill
        // its unit.
        Fresh();
        ActivePageKeeper::Instance().set_ActivePage(c.page);
        if (!c.header.isEmpty())
            module->SetUnitData(Station(c.header), UnitLocation::HEADER);
        if (!c.playing.isEmpty())
            Plays(c.playing, c.state);

        // Called last, since the page, the header and the playing unit are what decides the
        // outcome.
        module->ShowHideFooter();

        EXPECT_EQ(module->States()->IsFooterVisible(), c.footerVisible) << c.what;
        EXPECT_EQ(Footer().ItemUid(), c.footerUid) << c.what;
        EXPECT_EQ(module->States()->ListMargin().bottom(), c.listBottom) << c.what;
        if (c.page == FrameName::SINGLE_RADIO) {
            EXPECT_EQ(Header().CentralIcon(), c.headerIcon) << c.what;
        }
        if (c.page != FrameName::EPISODE && (c.page != FrameName::SINGLE_RADIO || c.footerVisible)) {
            EXPECT_EQ(Footer().CentralIcon(), c.footerIcon) << c.what;
        }
        // The expected value is worked out from the row: no footer, and the header's station is
        // the one that plays and is not paused. Only the first row gives true, with s1 in both
        // places.
        EXPECT_EQ(module->States()->IsHeaderContainsPlayingUnits(), c.footerUid.isEmpty() && !c.header.isEmpty() &&
                                                                       c.header == c.playing &&
                                                                       c.state != ShadowPlayerState::PAUSED)
            << c.what;
        EXPECT_EQ(module->States()->IsFooterContainsPlayingUnits(), !c.footerUid.isEmpty()) << c.what;
    }
}

// Unlike the table, this checks what becomes of the playing unit: a station left in it without an
// active state is dropped once another page is in front.
TEST_F(PlaybackControllerModuleTest, NothingActiveOnAnotherPageClearsThePlayingUnit)
{
    module->SetUnitData(Station(QStringLiteral("s1")), UnitLocation::PLAYING);  // filled, but stopped
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    module->ShowHideFooter();
    EXPECT_TRUE(Playing().IsClear());
    EXPECT_FALSE(module->States()->IsFooterVisible());
    EXPECT_EQ(module->States()->ListMargin(), QMarginsF(0, 0, 0, 0));
}

TEST_F(PlaybackControllerModuleTest, TheConsoleFooterLeavesTheListsTheirWholeHeight)
{
    // Set after SetUp has already activated the module, so the margin has to follow the family in
    // force when the footer is shown. The same page with an active station gives 86 on the
    // desktop.
    Settings::LocalSettings::SetDeviceFamily(DeviceFamily::XBOX);
    ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    Plays(QStringLiteral("s1"));
    module->ShowHideFooter();
    EXPECT_TRUE(module->States()->IsFooterVisible());
    EXPECT_EQ(module->States()->ListMargin(), QMarginsF(0, 0, 0, 0));
}

TEST_F(PlaybackControllerModuleTest, AContextMenuStopsThePlayingStationBeforeItStartsAnother)
{
    const auto listItem = [](const QString &uid) {
        auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
        // The list item takes over the stream of a built station, so its uid is the one the
        // navigation in Fresh() reads.
        item->set_stream(Station(uid)->data()->stream());
        return item;
    };
    const struct {
        const char *what;
        QString clicked;
        std::vector<Switch> expected;
    } cases[] = {
        {"the playing station: stop only", "s1", {{PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}}},
        {"another station: stop, then play",
         "s2",
         {{PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}, {PlaybackType::RADIO, PlaybackCommand::PLAY, "s2"}}},
    };
    // Each case starts with s1 playing. A click on s2 has to log the stop of s1 first, then ask
    // the navigation for the station and log the play of s2.
    for (const auto &c : cases) {
        Fresh();
        Plays(QStringLiteral("s1"));
        ASSERT_TRUE(RunTask(module->ContextPlayPauseButtonClick(listItem(c.clicked))));
        EXPECT_EQ(switches, c.expected) << c.what;
    }
    // These checks look at the module left by the last case, the one that started s2. A case added
    // after it would change what they see.
    EXPECT_TRUE(module->States()->IsFooterVisible()) << "the started station shows in the footer";
    EXPECT_EQ(Footer().ItemUid(), QStringLiteral("s2"));
    EXPECT_EQ(Playing().ItemUid(), QStringLiteral("s2"));
    // A station started from a context menu is attributed to the footer, whereas one started by
    // the header button gives RADIO.
    EXPECT_EQ(module->ResourceType().PlaybackResourceType, ResourceType::FOOTER);
}

TEST_F(PlaybackControllerModuleTest, AnotherKindStopsThePlayingStationFirst)
{
    Plays(QStringLiteral("s1"));
    // Only the kind is set and no file is given, so the log must hold the stop of the station and
    // no switch of the local kind.
    Header().set_UnitType(UnitType::LOCAL);
    ASSERT_TRUE(RunTask(module->HeaderPlayPauseButtonClick()));
    ASSERT_TRUE(RunTask(module->ContextPlayPauseButtonClick(std::make_shared<Types::Local::BroadcastLocalListItem>())));
    // Two equal entries, one for each click. The fake reports no state back, so s1 still counts as
    // playing at the second click and is stopped again.
    const std::vector<Switch> stops(2, {PlaybackType::RADIO, PlaybackCommand::STOP, "s1"});
    EXPECT_EQ(switches, stops);
}

TEST_F(PlaybackControllerModuleTest, AnActivationForThePlayingStationKeepsIt)
{
    Plays(QStringLiteral("s1"));
    ASSERT_TRUE(RunTask(module->StopAllPlaybacks(QStringLiteral("s1"), QStringLiteral("radio"))));
    // Checked before the second call, which names s9 and therefore does stop s1.
    EXPECT_TRUE(switches.empty());
    ASSERT_TRUE(RunTask(module->StopAllPlaybacks(QStringLiteral("s9"), QStringLiteral("radio"))));
    EXPECT_EQ(switches, (std::vector<Switch>{{PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}}));
}

TEST_F(PlaybackControllerModuleTest, TheHeaderButtonStartsOrStopsTheHeadersStation)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    module->SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
    ASSERT_TRUE(RunTask(module->HeaderPlayPauseButtonClick()));
    EXPECT_EQ(Playing().ItemUid(), QStringLiteral("s1"));
    EXPECT_EQ(module->ResourceType().PlaybackResourceType, ResourceType::RADIO);
    // buffering counts as playing: the next click stops it
    Header().UnitStatus()->set_PlayerStateIndex(ShadowPlayerState::BUFFERING);
    // The state was set by hand because the fake reports none. This click must stop s1 and also
    // empty the playing unit.
    ASSERT_TRUE(RunTask(module->HeaderPlayPauseButtonClick()));
    EXPECT_TRUE(Playing().IsClear());
    EXPECT_EQ(switches, (std::vector<Switch>{{PlaybackType::RADIO, PlaybackCommand::PLAY, "s1"},
                                             {PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}}));
}

TEST_F(PlaybackControllerModuleTest, TheMediaControlsStopButtonStopsOnlyWhatPlays)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    module->SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
    ASSERT_TRUE(RunTask(module->HeaderPlayPauseButtonClick()));
    // Drops the PLAY logged by the header click, which was needed only to make s1 the station the
    // media controls act on.
    switches.clear();
    // the units say nothing plays: stop must not start the station
    ASSERT_TRUE(RunTask(module->SmtcCommandButtonClick(PlaybackCommand::STOP)));
    EXPECT_TRUE(switches.empty());

    // Header and playing unit keep separate states, so both are set to give the module a
    // consistent picture.
    for (ViewUnit *unit : {&Header(), &Playing()})
        unit->UnitStatus()->set_PlayerStateIndex(ShadowPlayerState::PLAYING);
    ASSERT_TRUE(RunTask(module->SmtcCommandButtonClick(PlaybackCommand::STOP)));
    EXPECT_EQ(switches, (std::vector<Switch>{{PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}}));
}

TEST_F(PlaybackControllerModuleTest, TheMediaControlsPlayAndPauseAskForTheStateTheyName)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    module->SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
    // the station its page started is what the media controls reach
    ASSERT_TRUE(RunTask(module->Radio()->PageLoadingPlayPauseClick()));
    EXPECT_EQ(module->ResourceType().PlaybackResourceType, ResourceType::RADIO);
    const struct {
        PlaybackCommand button;
        bool playing;
        // A radio station is stopped, not paused: PAUSE while playing sends STOP. A button that
        // names the state already reached sends nothing.
        std::vector<Switch> sent;
    } cases[] = {
        {PlaybackCommand::PLAY, true, {}},
        {PlaybackCommand::PAUSE, true, {{PlaybackType::RADIO, PlaybackCommand::STOP, "s1"}}},
        {PlaybackCommand::PAUSE, false, {}},
        {PlaybackCommand::PLAY, false, {{PlaybackType::RADIO, PlaybackCommand::PLAY, "s1"}}},
    };
    // The module is kept from row to row, so only the states and the log are set anew. The last
    // PLAY must still find s1 although the second row has stopped it.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.button) << (c.playing ? " while playing" : " while stopped"));
        for (ViewUnit *unit : {&Header(), &Playing()})
            unit->UnitStatus()->set_PlayerStateIndex(c.playing ? ShadowPlayerState::PLAYING : ShadowPlayerState::STOPPED);
        switches.clear();
        ASSERT_TRUE(RunTask(module->SmtcCommandButtonClick(c.button)));
        EXPECT_EQ(switches, c.sent);
    }
}

} // namespace
} // namespace Wavoret::Testing
