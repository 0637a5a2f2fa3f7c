// The status updater: controller notices reach the history, the playback units and the menu marks
// on the user interface thread, also when they are raised elsewhere; an ended controller leaves the
// history; the one-second tick; and, inside the navigation module, the radio page's and the
// dashboard's lists, the recording tab's files, the refresh demands and the retirement of the
// previous instance.

#include "NavigationFixture.h"
#include "RecordingFiles.h"
#include "StatusIndexes.h"

#include "viewmodels/SplitViewShell.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include "modules/playback/PlaybackControllerModule.h"

#include "api/xmpp/XmppManager.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::SplitViewShell;
using Shared::ViewModel::StatusUpdaterViewModel;
using Shared::ViewModel::Modules::Playback::IPlayerComponent;
using Shared::ViewModel::Modules::Playback::PlaybackControllerModule;
using Shared::ViewModel::Playback::ViewUnit;
using Wavoret::Controller::ControllerStatusUpdater;
using ControllerStatus = StatusUpdaterViewModel::ControllerStatus;

using Indexes = StatusIndexes;

// The expected value for a unit that holds a station but has received no notice for it, and for a
// file whose playback has ended.
const Indexes STOPPED_UNIT{ControllerState::STOPPED, ShadowPlayerState::STOPPED, ShadowRecorderState::STOPPED,
                           ShadowDownloaderState::INACTIVE};
const Indexes PLAYING{ControllerState::STARTED, ShadowPlayerState::PLAYING, ShadowRecorderState::STOPPED,
                      ShadowDownloaderState::INACTIVE};

// The id is what ties a notice to a unit, a list item or a history entry, so a test gives it the
// uid of the station it means. The additional id stays empty.
std::shared_ptr<ControllerStatus> Status(const QString &id, const Indexes &indexes,
                                         ControllerType type = ControllerType::RADIO)
{
    return MakeStatus(type, id, QString(), indexes);
}

// The uid sits on the stream, two levels below the station. The list tests take only that stream,
// by data()->stream(), and put it into their own list items.
std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity> Station(const QString &uid)
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(stream);
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_data(data);
    return station;
}

// Goes through the shared notifier, as the application's controllers do, so an updater hears it
// only by its own subscription and handles it after HandlePosted. Tests that call Update on the
// updater directly, on the interface thread, see the result at once.
void Publish(const std::shared_ptr<ControllerStatus> &status, UpdateType updateType)
{
    ControllerStatusUpdater::Instance().UpdateControllerStatus(status, updateType);
}

// The notices are queued to the user interface thread: this is where they are handled.
void HandlePosted()
{
    // Handles what is already queued and returns without waiting for more. A notice from another
    // thread must therefore have been posted before this call.
    QCoreApplication::processEvents();
}

// What the playback module switches, as "STOP s1"; its duration is the test's.
class FakePlayer : public IPlayerComponent {
public:
    // Keeps references, not copies: the test reads the switches and changes the duration after the
    // module has taken the player. Both must outlive it.
    FakePlayer(QStringList &switches, const qint64 &duration) : switches(switches), duration(duration) {}
    QCoro::Task<> SwitchThePlayback(PlaybackType, PlaybackCommand command, Station station, Episode, LocalFile) override
    {
        // A missing station or one without data gives an empty uid, so the switch is still noted,
        // as "PLAY " with nothing after it. Commands other than STOP are all noted as PLAY.
        const QString uid = station && station->data() ? station->data()->stream()->streamUID() : QString();
        switches << (command == PlaybackCommand::STOP ? QStringLiteral("STOP ") : QStringLiteral("PLAY ")) + uid;
        co_return;
    }
    int RepeatState() const override { return 0; }
    double Volume() const override { return 50; }
    void set_Volume(double) override {}
    bool IsPlayerMuted() const override { return false; }
    void SetPlayerMuted(bool) override {}
    qint64 Duration() const override { return duration; }

private:
    QStringList &switches;
    const qint64 &duration;
};

class StatusUpdaterTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // The active page is shared by the whole process. It is reset before and after each test
        // so that a page set by one test cannot decide which lists or units the next one updates.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        Fresh();
    }
    // New units and a new status updater with an empty history.
    void Fresh()
    {
        // The module is activated first because the updater is built over it. The new updater is
        // complete before the assignment destroys the old one, so two exist for a moment; nothing
        // is published in between.
        module.ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
        updater = std::make_unique<StatusUpdaterViewModel>(StatusUpdaterViewModel::Parts{&module, nullptr, &shell});
        // the test ticks by itself
        updater->StopDispatcherTimer();
    }
    void TearDown() override
    {
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        TempHomeTest::TearDown();
    }

    // Looked up at each call and not kept, since Fresh activates the module again and gives it new
    // units.
    ViewUnit &Header() { return *module.States()->HeaderUnit(); }
    ViewUnit &Footer() { return *module.States()->FooterUnit(); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // updater goes before the shell and the module it points to, and the module with its player
    // goes before the list and the duration the player refers to.
    QStringList switches;
    qint64 duration = 0;
    PlaybackControllerModule module{[this] { return std::make_unique<FakePlayer>(switches, duration); }};
    SplitViewShell shell;
    std::unique_ptr<StatusUpdaterViewModel> updater;
};

TEST_F(StatusUpdaterTest, AFirstNoticeJoinsTheHistoryAndReachesTheUnitsOfItsStation)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    // Two units with different stations show that the notice is matched by id: s1 changes the
    // header and leaves the footer as it was.
    module.SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
    module.SetUnitData(Station(QStringLiteral("s2")), UnitLocation::FOOTER);
    const auto status = Status(QStringLiteral("s1"), PLAYING);

    // Published on the interface thread itself, yet the history is still empty on the next line: a
    // notice is queued whichever thread raises it.
    Publish(status, UpdateType::PLAYER);
    EXPECT_TRUE(updater->HistoryStatuses().isEmpty()) << "handled later, on the interface's loop";
    HandlePosted();

    EXPECT_EQ(updater->HistoryStatuses(), StatusUpdaterViewModel::History{status}) << "the record itself";
    EXPECT_EQ(Of(*Header().UnitStatus()), PLAYING);
    EXPECT_EQ(Of(*Footer().UnitStatus()), STOPPED_UNIT) << "another station";
    EXPECT_EQ(Header().CentralIcon(), PlaybackCentralIcon::PAUSE);
    EXPECT_TRUE(shell.RadioItem()->IsItemHasActivity());
    EXPECT_FALSE(shell.PodcastItem()->IsItemHasActivity());
}

TEST_F(StatusUpdaterTest, EachUpdateTypeCopiesItsIndexIntoTheEntryAndAllButControllerReachTheUnits)
{
    // Each index differs from the one in PLAYING, so a copied index and an untouched one cannot be
    // mistaken for each other.
    const Indexes incoming{ControllerState::STOPPING, ShadowPlayerState::BUFFERING, ShadowRecorderState::RECORDING,
                           ShadowDownloaderState::DOWNLOADING};
    // The comparison below is by order as well: a unit takes the indexes as controller, player,
    // recorder, downloader.
    const QStringList everyIndex{"ControllerStateIndex", "PlayerStateIndex", "RecorderStateIndex", "DownloaderStateIndex"};
    // The entry takes only the index named by the type, while a unit takes all four from the
    // incoming record. For PLAYER the entry becomes STARTED, BUFFERING, STOPPED, INACTIVE, but the
    // header becomes STOPPING, BUFFERING, RECORDING, DOWNLOADING. CONTROLLER changes the entry
    // alone.
    const struct {
        UpdateType type;
        Indexes entry;
        bool unitsUpdated;
    } rows[] = {
        {UpdateType::ALL, incoming, true},
        {UpdateType::CONTROLLER, {incoming.controller, PLAYING.player, PLAYING.recorder, PLAYING.downloader}, false},
        {UpdateType::PLAYER, {PLAYING.controller, incoming.player, PLAYING.recorder, PLAYING.downloader}, true},
        {UpdateType::RECORDER, {PLAYING.controller, PLAYING.player, incoming.recorder, PLAYING.downloader}, true},
        {UpdateType::DOWNLOADER, {PLAYING.controller, PLAYING.player, PLAYING.recorder, incoming.downloader}, true},
    };
    for (const auto &row : rows) {
        Fresh();
        module.SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
        const auto entry = Status(QStringLiteral("s1"), PLAYING);
        // The first update puts this very record into the history and brings the header to
        // PLAYING, the state from which each row starts.
        updater->Update(entry, UpdateType::ALL);
        // another record with the same id updates the entry and does not replace it
        const auto other = Status(QStringLiteral("s1"), incoming);
        QStringList raised;
        // Connected after that first update, so only the announcements of the second one are
        // collected. The lambda refers to a list that lives for one pass of the loop, hence the
        // disconnect below.
        const auto spy = QObject::connect(Header().UnitStatus().get(), &ControllerStatus::PropertyChanged,
                                          [&](const QString &name) { raised << name; });

        updater->Update(other, row.type);
        QObject::disconnect(spy);

        const int type = static_cast<int>(row.type);
        EXPECT_EQ(updater->HistoryStatuses(), StatusUpdaterViewModel::History{entry}) << type;
        EXPECT_EQ(Of(*entry), row.entry) << type;
        EXPECT_EQ(Of(*Header().UnitStatus()), row.unitsUpdated ? incoming : PLAYING) << type;
        EXPECT_EQ(raised, row.unitsUpdated ? everyIndex : QStringList{}) << type << ": each assignment announced";
    }
}

TEST_F(StatusUpdaterTest, AnEndedControllerShowsStoppedEverywhereAndLeavesTheHistory)
{
    for (const ControllerState end : {ControllerState::ERROR, ControllerState::STOPPED}) {
        Fresh();
        module.SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
        // One record serves as history entry and as argument of both updates, so setting its state
        // below already changes the entry before the updater is called.
        const auto live = Status(QStringLiteral("s1"), PLAYING);
        updater->Update(live, UpdateType::ALL);
        ASSERT_TRUE(shell.RadioItem()->IsItemHasActivity());

        // a controller notice: on its own it would reach no unit
        live->set_ControllerStateIndex(end);
        updater->Update(live, UpdateType::CONTROLLER);

        const int state = static_cast<int>(end);
        // For the ERROR pass this shows that the updater rewrites the record itself: the test set
        // ERROR and reads back STOPPED. Whoever holds the record sees a plain stop in both cases.
        EXPECT_EQ(live->ControllerStateIndex(), ControllerState::STOPPED) << state;
        EXPECT_EQ(Header().UnitStatus()->ControllerStateIndex(), ControllerState::STOPPED) << state;
        EXPECT_TRUE(updater->HistoryStatuses().isEmpty()) << state;
        EXPECT_FALSE(shell.RadioItem()->IsItemHasActivity()) << state << ": marks without the ended entry";
    }
}

TEST_F(StatusUpdaterTest, AnUpdateFromAnotherThreadChangesTheRecordsOnTheInterfaceThreadOnly)
{
    module.SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);
    // The unit was filled with station s1; giving its status the id e1 makes the episode's notice
    // match it. The id on the unit's status decides here, not the kind of item the unit was filled
    // with.
    Header().UnitStatus()->set_ControllerId(QStringLiteral("e1"));
    QList<QThread *> changedOn;
    // A lambda connected without a receiver object runs directly in the thread that raises the
    // signal, so currentThread names the thread that made the change.
    const auto spy = QObject::connect(Header().UnitStatus().get(), &ControllerStatus::PropertyChanged,
                                      [&](const QString &) { changedOn << QThread::currentThread(); });
    const auto finished = Status(QStringLiteral("e1"),
                                 {ControllerState::STARTED, ShadowPlayerState::STOPPED, ShadowRecorderState::STOPPED,
                                  ShadowDownloaderState::FINISHED},
                                 ControllerType::EPISODE);

    // The thread is joined before anything is checked. Update has then returned on the worker, and
    // the empty history and the empty list prove that it only posted the work; the join also keeps
    // the two threads from touching the list at once.
    std::thread download([&] { updater->Update(finished, UpdateType::DOWNLOADER); });
    download.join();
    EXPECT_TRUE(updater->HistoryStatuses().isEmpty());
    EXPECT_TRUE(changedOn.isEmpty());

    HandlePosted();
    EXPECT_EQ(updater->HistoryStatuses(), StatusUpdaterViewModel::History{finished});
    EXPECT_EQ(Header().UnitStatus()->DownloaderStateIndex(), ShadowDownloaderState::FINISHED);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(changedOn.isEmpty());
    for (QThread *thread : changedOn)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    QObject::disconnect(spy);
}

TEST_F(StatusUpdaterTest, TheTickAdvancesAStationAlwaysAndOtherUnitsWhilePlaying)
{
    using P = ShadowPlayerState;
    // The advance is the total after three ticks, from a remaining time of 10: a playing episode
    // ends at 13, a paused one stays at 10. A station advances even when stopped, an empty unit
    // does not even when its status says PLAYING.
    const struct {
        const char *what;
        bool clear;
        UnitType type;
        ShadowPlayerState player;
        int advance;
    } rows[] = {
        {"a station that does not play: its track ages", false, UnitType::RADIO, P::STOPPED, 3},
        {"an episode that plays", false, UnitType::EPISODE, P::PLAYING, 3},
        {"an episode that connects", false, UnitType::EPISODE, P::CONNECTING, 3},
        {"a local file that buffers", false, UnitType::LOCAL, P::BUFFERING, 3},
        {"a paused episode", false, UnitType::EPISODE, P::PAUSED, 0},
        {"a stopped local file", false, UnitType::LOCAL, P::STOPPED, 0},
        {"an empty unit", true, UnitType::RADIO, P::PLAYING, 0},
    };
    for (const auto &row : rows) {
        // Each row sets every property the result depends on, in all three units, so nothing is
        // left over from the row before and no Fresh is needed.
        for (ViewUnit *unit : {&Header(), &Footer(), module.States()->PlayingUnit().get()}) {
            unit->set_IsClear(row.clear);
            unit->set_UnitType(row.type);
            unit->UnitStatus()->set_PlayerStateIndex(row.player);
            unit->set_RemainingTime(10);
        }
        // The fixture stopped the updater's own timer, so exactly three seconds pass here, without
        // waiting.
        for (int second = 0; second < 3; ++second)
            updater->DispatcherTimer_Tick();
        for (ViewUnit *unit : {&Header(), &Footer(), module.States()->PlayingUnit().get()})
            EXPECT_EQ(unit->RemainingTime(), 10 + row.advance) << row.what;
    }
}

TEST_F(StatusUpdaterTest, TheEstimatedTimeIsTakenOnceFromThePlayersDuration)
{
    // The player gives milliseconds and the unit keeps seconds: 125'900 becomes 125, where
    // rounding would give 126. A station has no length to show and stays at -1.
    const struct {
        UnitType type;
        int estimated;
    } rows[] = {{UnitType::EPISODE, 125}, {UnitType::LOCAL, 125}, {UnitType::RADIO, -1}};
    for (const auto &row : rows) {
        Header().set_IsClear(false);
        Header().set_UnitType(row.type);
        Header().UnitStatus()->set_PlayerStateIndex(ShadowPlayerState::PLAYING);
        Header().set_RemainingTime(0);
        // A value of -1 stands for a time not yet taken. It must survive a tick while the duration
        // is 0, or the later, real duration would no longer be picked up.
        Header().set_EstimatedTime(-1);
        duration = 0;
        updater->DispatcherTimer_Tick();
        EXPECT_EQ(Header().EstimatedTime(), -1) << "no duration known yet";

        duration = 125'900;
        updater->DispatcherTimer_Tick();
        EXPECT_EQ(Header().EstimatedTime(), row.estimated) << "whole seconds, truncated";
        // Taken again, this would give 300. The first value found stays for as long as the unit is
        // not reset to -1.
        duration = 300'000;
        updater->DispatcherTimer_Tick();
        EXPECT_EQ(Header().EstimatedTime(), row.estimated) << "set once";
    }
}

TEST_F(StatusUpdaterTest, ThePlayingStationsNoticeMakesTheHeaderButtonStopIt)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    module.SetUnitData(Station(QStringLiteral("s1")), UnitLocation::HEADER);

    // Nobody has pressed play in this test: the header learns that its station plays from the
    // notice alone. The button then reads that state and sends STOP instead of PLAY.
    Publish(Status(QStringLiteral("s1"), PLAYING), UpdateType::PLAYER);
    HandlePosted();
    ASSERT_TRUE(RunTask(module.HeaderPlayPauseButtonClick()));

    // The whole list is compared, so a second switch, or a PLAY before the STOP, would fail too.
    EXPECT_EQ(switches, QStringList{QStringLiteral("STOP s1")});
}

// Inside the navigation module of a root view model, as the application has it.
class StatusUpdaterInNavigationTest : public NavigationFixture {
protected:
    // Asked from the module each time, because an activation replaces the updater and a kept
    // reference would name the retired one.
    StatusUpdaterViewModel &Updater() { return *root.NavigationController()->StatusUpdater(); }

    // Counts over all requests sent so far, including those of the fixture's own start, so a test
    // compares the count before and after its step. A request without parameters counts as no
    // refresh.
    qsizetype Refreshes() const
    {
        qsizetype count = 0;
        for (const auto &request : sent)
            count += request.parameters && request.parameters->RequestType() == RequestType::REFRESH;
        return count;
    }
};

TEST_F(StatusUpdaterInNavigationTest, EachActivationRetiresThePreviousOne)
{
    // Holding the first updater keeps it alive after the activation. Its empty history then shows
    // that it was cut off from the notices and not merely destroyed.
    const std::shared_ptr<StatusUpdaterViewModel> first = root.NavigationController()->StatusUpdater();
    ASSERT_TRUE(first);
    Activate();
    ASSERT_NE(root.NavigationController()->StatusUpdater(), first);

    Publish(Status(QStringLiteral("s1"), PLAYING), UpdateType::PLAYER);
    HandlePosted();

    EXPECT_TRUE(first->HistoryStatuses().isEmpty());
    EXPECT_EQ(Updater().HistoryStatuses().size(), 1);
}

TEST_F(StatusUpdaterInNavigationTest, TheRadioPagesStationsFollowTheHistory)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    const auto live = Status(QStringLiteral("s1"), PLAYING);
    // Published before the page has a list, so the history is the only place from which the list
    // can learn the state later.
    Publish(live, UpdateType::PLAYER);
    HandlePosted();

    // a list that arrives later gets the states at once
    auto list = std::make_shared<Types::Radio::BroadcastRadioListView>();
    auto data = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    QList<std::shared_ptr<Types::Radio::BroadcastRadioListItem>> stations;
    // Only s1 is in the history; s2 shows that a station without an entry stays stopped.
    for (const QString &uid : {QStringLiteral("s1"), QStringLiteral("s2")}) {
        auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
        item->set_navigationURL(QStringLiteral("station/") + uid);
        item->set_stream(Station(uid)->data()->stream());
        stations << item;
        data->append(item);
    }
    list->set_Data(data);
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(list);
    // The list enters the way a service answer does, and the states are checked without another
    // notice or HandlePosted in between.
    ASSERT_TRUE(Radio().ResponseProcessing(answer, false, QStringLiteral("radio")));
    EXPECT_EQ(stations[0]->stream()->Status()->PlayerStateIndex(), ShadowPlayerState::PLAYING);
    EXPECT_EQ(stations[1]->stream()->Status()->PlayerStateIndex(), ShadowPlayerState::STOPPED);
    EXPECT_TRUE(root.PaneShell()->RadioItem()->IsItemHasActivity());

    // its error ends it: the list shows it stopped, and the entry and the mark are gone
    live->set_ControllerStateIndex(ControllerState::ERROR);
    live->set_PlayerStateIndex(ShadowPlayerState::STOPPED);
    // The type names the player, but the end is read from the record's controller state. ERROR
    // therefore removes the entry here too, and the list shows it as STOPPED.
    Publish(live, UpdateType::PLAYER);
    HandlePosted();
    EXPECT_EQ(stations[0]->stream()->Status()->ControllerStateIndex(), ControllerState::STOPPED);
    EXPECT_EQ(stations[0]->stream()->Status()->PlayerStateIndex(), ShadowPlayerState::STOPPED);
    EXPECT_TRUE(Updater().HistoryStatuses().isEmpty());
    EXPECT_FALSE(root.PaneShell()->RadioItem()->IsItemHasActivity());
}

TEST_F(StatusUpdaterInNavigationTest, RefreshDemandsReachTheRadioPageInFront)
{
    auto radioEvent = std::make_shared<Types::Xmpp::XmppRefresh::XmppRefreshBaseItemEvent>();
    radioEvent->set_resource(QStringLiteral("radio"));
    // Gives back a function that holds its own copy of the type, so the demand is raised only when
    // its row runs, after the page has been set.
    const auto refreshNeeded = [](ControllerType type) {
        return [type] { ControllerStatusUpdater::Instance().NotifyAboutRefreshNeeded(type); };
    };
    const struct {
        const char *what;
        std::function<void()> raise;
        FrameName page;
        qsizetype refreshes;
    } rows[] = {
        {"a station's demand on the radio page", refreshNeeded(ControllerType::RADIO), FrameName::RADIO, 1},
        {"a station's demand elsewhere is dropped", refreshNeeded(ControllerType::RADIO), FrameName::DASHBOARD, 0},
        {"an episode's demand", refreshNeeded(ControllerType::EPISODE), FrameName::RADIO, 0},
        {"the service's radio refresh",
         [radioEvent] { Q_EMIT Api::Events::XmppManager::Instance().OnMessageRefreshItemReceived({radioEvent}); },
         FrameName::RADIO, 1},
    };
    for (const auto &row : rows) {
        ActivePageKeeper::Instance().set_ActivePage(row.page);
        // Taken anew for each row, so refreshes sent by earlier rows are not counted again.
        const qsizetype before = Refreshes();
        row.raise();
        HandlePosted();
        EXPECT_EQ(Refreshes() - before, row.refreshes) << row.what;
    }
}

TEST_F(StatusUpdaterInNavigationTest, TheDashboardsStationsShowTheirStatesAgeAndTakeTheServicesFreshData)
{
    // With the real timer running, a tick could fall between the two made by hand and the age
    // would not be exactly 12.
    Updater().StopDispatcherTimer();
    ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    auto station = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    station->set_stream(Station(QStringLiteral("s1"))->data()->stream());
    // The test keeps this pointer to the track to see later whether the service's data is written
    // into the same record or put in its place.
    auto track = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
    track->set_title(QStringLiteral("Old Song"));
    track->set_age(10);
    station->set_currentlyPlaying(track);
    auto list = std::make_shared<Types::Dashboard::BroadcastDashboardListView>();
    auto data = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    data->append(station);
    list->set_Data(data);
    // Set directly as the page's data, without a request or an answer, so the states below can
    // only come from the notice that follows.
    root.NavigationController()->DashboardNavigation()->BroadcastPageState()->set_InternalListViewData(list);

    // plays and records
    Publish(Status(QStringLiteral("s1"), {ControllerState::STARTED, ShadowPlayerState::PLAYING,
                                          ShadowRecorderState::RECORDING, ShadowDownloaderState::INACTIVE}),
            UpdateType::ALL);
    HandlePosted();
    EXPECT_EQ(station->stream()->Status()->PlayerStateIndex(), ShadowPlayerState::PLAYING);
    EXPECT_EQ(station->stream()->Status()->RecorderStateIndex(), ShadowRecorderState::RECORDING);

    Updater().DispatcherTimer_Tick();
    Updater().DispatcherTimer_Tick();
    EXPECT_EQ(track->Age(), 12) << "the track ages while the dashboard is in front";

    // the service's data for the dashboard, and only that, reaches its tiles
    const auto replace = [](const char *resource, const QString &title) {
        // A new item and a new track each time, sharing only the uid s1 with the tile. The tile is
        // thus found by its stream uid, and the resource says which page the data is meant for.
        auto element = std::make_shared<Types::Radio::BroadcastRadioListItem>();
        element->set_stream(Station(QStringLiteral("s1"))->data()->stream());
        auto fresh = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
        fresh->set_title(title);
        element->set_currentlyPlaying(fresh);
        auto event = std::make_shared<Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent>();
        event->set_resource(QLatin1String(resource));
        auto elements = Wavoret::Model::NewRecordList<Types::Radio::BroadcastRadioListItem>();
        elements->append(element);
        event->set_data(elements);
        Q_EMIT Api::Events::XmppManager::Instance().OnMessageStreamListReplaceItemReceived({event});
        HandlePosted();
    };
    // The wrong resource comes first, while the old title is still there to be kept. After the
    // other call a wrongly accepted event would be harder to tell apart.
    replace("radio", QStringLiteral("Radio Page Song"));
    EXPECT_EQ(track->Title(), QStringLiteral("Old Song"));
    replace("dashboard", QStringLiteral("New Song"));
    EXPECT_EQ(track->Title(), QStringLiteral("New Song"));
    // Compares pointers: only the contents of the track changed, so whatever is bound to that
    // record sees the new title.
    EXPECT_EQ(station->currentlyPlaying(), track) << "changed in place";
}

TEST_F(StatusUpdaterInNavigationTest, AnEndedLocalFileShowsStoppedInTheRecordingTabWhateverPageIsInFront)
{
    // The file must exist before the tab reads its folder, or there would be no item to follow.
    RecordingFiles::Mp3(RecordingFiles::CutFolder(), QStringLiteral("take.mp3"));
    const auto record = root.NavigationController()->RecordNavigation();
    ASSERT_TRUE(RunTask(record->UpdateRecordedStreams()));
    ASSERT_EQ(record->RecordedViewer()->MixedFiles().size(), 1);
    const auto &fileStatus = record->RecordedViewer()->MixedFiles().first()->file()->Status();
    // The notice below borrows this id, so an empty one would leave nothing to match the file by.
    ASSERT_FALSE(fileStatus->ControllerId().isEmpty());

    // First the plain case, with the recording tab in front. It also proves that the id matches,
    // so that the stop checked later starts from a file really shown as playing.
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RECORD);
    const auto local = Status(fileStatus->ControllerId(), PLAYING, ControllerType::LOCAL);
    Publish(local, UpdateType::PLAYER);
    HandlePosted();
    ASSERT_EQ(fileStatus->PlayerStateIndex(), ShadowPlayerState::PLAYING);

    // it ends while its own page is in front
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_LOCAL);
    local->set_ControllerStateIndex(ControllerState::STOPPED);
    local->set_PlayerStateIndex(ShadowPlayerState::STOPPED);
    Publish(local, UpdateType::PLAYER);
    HandlePosted();
    EXPECT_EQ(Of(*fileStatus), STOPPED_UNIT);
    EXPECT_TRUE(Updater().HistoryStatuses().isEmpty());
}

} // namespace
} // namespace Wavoret::Testing
