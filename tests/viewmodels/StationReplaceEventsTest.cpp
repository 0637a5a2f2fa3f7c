// The service's fresh station data: it reaches the list of the page in front and the header, footer
// and playing units by the event's resource, on the interface thread, in place; which event wins
// when two name a station; and stations that cannot be told apart are left alone.

#include "NavigationFixture.h"

#include "viewmodels/playback/BrimvaleUpdater.h"
#include "viewmodels/status/StationReplaceUpdater.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include "modules/playback/PlaybackControllerModule.h"

#include "api/xmpp/XmppManager.h"
#include "common/settings/LocalSettings.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Api::Events::StationReplaceEvents;
using Api::Events::XmppManager;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::Playback::ViewUnit;
using Types::Base::BroadcastCurrentPlaying;
using Types::Radio::BroadcastRadioListItem;
using Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent;

struct Track {
    QString artist;
    QString title;
    QString cover;
    int age = 0;
};

// OLD and NEW differ in every field, so any value read back tells which of the two tracks it came
// from.
const Track OLD{"Old Artist", "Old Song", "https://covers.example/old.jpg", 100};
const Track NEW{"New Artist", "New Song", "https://covers.example/new.jpg", 7};

// A station entry: the stream with its logo, the track when there is one, the marks.
std::shared_ptr<BroadcastRadioListItem> Station(const QString &uid, std::optional<Track> track, int favorite = 0,
                                                int pinned = 0)
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    // The logo is derived from the uid, s1 giving s1.png, so a test can tell whose logo a unit
    // shows.
    stream->set_logo(QStringLiteral("https://logos.example/") + uid + QStringLiteral(".png"));
    auto item = std::make_shared<BroadcastRadioListItem>();
    item->set_stream(stream);
    // Without a track currentlyPlaying stays unset. That is the element that may change only the
    // marks.
    if (track) {
        auto playing = std::make_shared<BroadcastCurrentPlaying>();
        playing->set_artist(track->artist);
        playing->set_title(track->title);
        playing->set_coverURL(track->cover);
        playing->set_age(track->age);
        // Derived from the title, so NEW gives "artist-of-New Song" and needs no field of its own
        // in Track.
        playing->set_artistUID(QStringLiteral("artist-of-") + track->title);
        item->set_currentlyPlaying(playing);
    }
    item->set_isFavorite(favorite);
    item->set_isPinned(pinned);
    return item;
}

std::shared_ptr<XmppReplaceStreamListItemEvent> Event(const QString &resource,
                                                      QList<std::shared_ptr<BroadcastRadioListItem>> elements)
{
    auto event = std::make_shared<XmppReplaceStreamListItemEvent>();
    event->set_resource(resource);
    auto data = Wavoret::Model::NewRecordList<BroadcastRadioListItem>();
    *data = std::move(elements);
    event->set_data(data);
    return event;
}

// The text a unit shows when both parts are there, such as "Old Artist - Old Song". Rows with only
// one part spell out their expected text, as no separator is wanted then.
QString TextOf(const Track &track)
{
    return track.artist + QStringLiteral(" - ") + track.title;
}

class StationReplaceEventsTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the lines after it work on root and the pages that the
        // fixture provides.
        NavigationFixture::SetUp();
        Common::Settings::LocalSettings::SetAppThemeStyle(QStringLiteral("TarnelCove"));
        // no ticks: they would age the tracks under the test
        root.NavigationController()->StatusUpdater()->StopDispatcherTimer();
        Fresh();
    }
    void TearDown() override
    {
        // The keeper is one instance for the whole process, so the page a test put in front would
        // otherwise still be there for the next one.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        NavigationFixture::TearDown();
    }

    // The radio page lists s1 and s2 with the old track; all three units hold s1 with it.
    void Fresh()
    {
        // Tests with several rows call this again for each row, because an event changes items and
        // units in place and the next row must start from the old track.
        root.PlaybackController()->ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
        first = Station(QStringLiteral("s1"), OLD);
        second = Station(QStringLiteral("s2"), OLD);
        auto list = std::make_shared<Types::Radio::BroadcastRadioListView>();
        auto data = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
        // The list holds the very objects that first and second point to, so the tests see changes
        // to the list through these two members.
        data->append(first);
        data->append(second);
        list->set_Data(data);
        Radio().BroadcastPageState()->set_InternalListViewData(list);
        // All three units hold the same station, so a uid match alone would change them all. Which
        // of them changes is then decided by resource and page.
        for (ViewUnit *unit : {&Header(), &Footer(), &Playing()}) {
            unit->set_ItemUid(QStringLiteral("s1"));
            unit->set_IsClear(false);
            unit->set_UnitDetail3(TextOf(OLD));
            unit->set_IsFavorite(0);
        }
    }
    ViewUnit &Header() { return *root.PlaybackController()->States()->HeaderUnit(); }
    ViewUnit &Footer() { return *root.PlaybackController()->States()->FooterUnit(); }
    ViewUnit &Playing() { return *root.PlaybackController()->States()->PlayingUnit(); }
    QString Background()
    {
        return root.PlaybackController()->Brimvale()->BrimvaleComponentState()->BackgroundLogo();
    }

    // As the service's channel raises them; handled on the interface's loop.
    static void Raise(const StationReplaceEvents &events)
    {
        // The emission itself may come from any thread. The receiver gets it only when the
        // interface thread's event loop runs, so a caller must process events before checking.
        Q_EMIT XmppManager::Instance().OnMessageStreamListReplaceItemReceived(events);
    }
    static void Receive(const StationReplaceEvents &events)
    {
        // For the interface thread only: it raises the events and then runs the loop, so their
        // effects are visible on return.
        Raise(events);
        QCoreApplication::processEvents();
    }

    // Fresh replaces both with new objects, so a pointer taken from them earlier no longer refers
    // to what the page lists.
    std::shared_ptr<BroadcastRadioListItem> first;
    std::shared_ptr<BroadcastRadioListItem> second;
};

TEST_F(StationReplaceEventsTest, AStationsListItemAndThePlayingUnitTakeAllItsElementCarries)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    // Holds the track object from before the event. Comparing it afterwards shows that its fields
    // were changed and the object itself was not exchanged.
    const auto shown = first->currentlyPlaying();
    QStringList raised;
    QObject::connect(shown.get(), &BroadcastCurrentPlaying::PropertyChanged,
                     [&raised](const QString &name) { raised << name; });
    const StationReplaceEvents events{Event(QStringLiteral("radio"), {Station(QStringLiteral("s1"), NEW, 1, 1)})};

    std::thread channel([&events] { Raise(events); });
    // Joined before the check, so the emission is over and the old title can only mean that the
    // handling is still queued for this thread.
    channel.join();
    EXPECT_EQ(shown->Title(), OLD.title) << "not on the channel's thread";
    QCoreApplication::processEvents();

    EXPECT_EQ(first->currentlyPlaying(), shown) << "changed in place";
    // The exact list: each of the four properties is announced once and in this order, and the
    // event's artist uid announces nothing on the list's track.
    EXPECT_EQ(raised, (QStringList{"Title", "Artist", "CoverURL", "Age"}));
    EXPECT_EQ(shown->Artist(), NEW.artist);
    EXPECT_EQ(shown->Title(), NEW.title);
    EXPECT_EQ(shown->CoverURL(), NEW.cover);
    EXPECT_EQ(shown->Age(), NEW.age);
    EXPECT_EQ(first->IsFavorite(), 1);
    EXPECT_EQ(first->IsPinned(), 1);
    // The second station had the same old track, so only matching by stream uid leaves it alone.
    EXPECT_EQ(second->currentlyPlaying()->Title(), OLD.title) << "another station";
    EXPECT_EQ(second->IsFavorite(), 0);

    // The event is addressed to "radio", yet the playing unit takes it because its uid is s1.
    EXPECT_EQ(Playing().UnitDetail3(), TextOf(NEW));
    EXPECT_EQ(Playing().CoverMain(), NEW.cover);
    // The two covers have different sources: the main one is the track's, the additional one the
    // station's logo. UnitImage follows the track's cover.
    EXPECT_EQ(Playing().CoverAdditional(), QStringLiteral("https://logos.example/s1.png"));
    EXPECT_EQ(Playing().UnitImage(), NEW.cover);
    // The remaining time is filled from the track's age, here 7.
    EXPECT_EQ(Playing().RemainingTime(), NEW.age);
    EXPECT_EQ(Playing().IsFavorite(), 1);
    EXPECT_EQ(Playing().IsPinned(), 1);
    EXPECT_EQ(Background(), NEW.cover) << "the new cover behind the pages";

    // the station page's header takes the artist's uid as well
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    // The same event again, now with the station page in front, where "radio" means the header and
    // no longer the list.
    Receive(events);
    EXPECT_EQ(Header().UnitDetail3(), TextOf(NEW));
    EXPECT_EQ(Header().ArtistUid(), QStringLiteral("artist-of-") + NEW.title);
}

TEST_F(StationReplaceEventsTest, TheResourceAndThePageInFrontChooseWhatChanges)
{
    // "radio" goes to the list on the radio page, to the header on the station page and to neither
    // on the dashboard. "footer" reaches the footer on both pages tried, and the other resources
    // change none of the three.
    const struct {
        FrameName page;
        const char *resource;
        bool list;
        bool header;
        bool footer;
    } rows[] = {
        {FrameName::RADIO, "radio", true, false, false},
        {FrameName::RADIO, "dashboard", false, false, false},
        {FrameName::RADIO, "footer", false, false, true},
        {FrameName::RADIO, "", false, false, false},
        {FrameName::SINGLE_RADIO, "radio", false, true, false},
        {FrameName::SINGLE_RADIO, "footer", false, false, true},
        {FrameName::DASHBOARD, "radio", false, false, false},
    };
    for (const auto &row : rows) {
        // Needed before each row: a title changed by the row before would pass for a change made
        // by this one.
        Fresh();
        ActivePageKeeper::Instance().set_ActivePage(row.page);
        Receive({Event(QString::fromLatin1(row.resource), {Station(QStringLiteral("s1"), NEW)})});

        const std::string what = std::to_string(static_cast<int>(row.page)) + " " + row.resource;
        const auto text = [](bool changed) { return TextOf(changed ? NEW : OLD); };
        EXPECT_EQ(first->currentlyPlaying()->Title(), row.list ? NEW.title : OLD.title) << what;
        // The header already holds s1 in every row, so rows expecting the old text show that page
        // and resource are checked besides the uid.
        EXPECT_EQ(Header().UnitDetail3(), text(row.header)) << what;
        EXPECT_EQ(Footer().UnitDetail3(), text(row.footer)) << what;
        EXPECT_EQ(Playing().UnitDetail3(), TextOf(NEW)) << what << ": the playing unit takes every event";
    }
}

TEST_F(StationReplaceEventsTest, TheListTakesTheLastEventForAStationAndAUnitTheFirst)
{
    const Track later{"Later Artist", "Later Song", "https://covers.example/later.jpg", 3};
    // In the first row the list applies both events and ends with "Later Song" and favorite 0,
    // while the unit stops at the first and keeps "New Song" and favorite 1. In the third row s1
    // comes last, after an empty event and elements that do not fit, so passing over these must
    // not end the search.
    const struct {
        const char *what;
        StationReplaceEvents events;
        QString listTitle;
        int listFavorite;
        QString unitText;
        int unitFavorite;
    } rows[] = {
        {"two events for one station",
         {Event("radio", {Station("s1", NEW, 1)}), Event("radio", {Station("s1", later, 0, 1)})}, later.title, 0,
         TextOf(NEW), 1},
        {"an element without a track changes the marks only", {Event("radio", {Station("s1", std::nullopt, 1)})},
         OLD.title, 1, TextOf(OLD), 1},
        {"an empty event, another station's element, a missing one and one without stream are passed over",
         {Event("radio", {}),
          Event("radio", {Station("s2", NEW, 1), nullptr, std::make_shared<BroadcastRadioListItem>()}),
          Event("radio", {Station("s1", NEW, 1)})},
         NEW.title, 1, TextOf(NEW), 1},
        {"a title without artist", {Event("radio", {Station("s1", Track{"", "Only Title", NEW.cover, 1})})},
         "Only Title", 0, "Only Title", 0},
        {"an artist without title", {Event("radio", {Station("s1", Track{"Only Artist", "", NEW.cover, 1})})}, "", 0,
         "Only Artist", 0},
    };
    // With the radio page in front the "radio" events reach the list, so list and playing unit can
    // be compared on the same events.
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    for (const auto &row : rows) {
        Fresh();
        Receive(row.events);
        // An element's track replaces the title even when the new one is empty, as in the last
        // row. Only an element without any track leaves the old title.
        EXPECT_EQ(first->currentlyPlaying()->Title(), row.listTitle) << row.what;
        EXPECT_EQ(first->IsFavorite(), row.listFavorite) << row.what;
        // The separator appears only between two parts, so a lone title or artist stands without a
        // dash.
        EXPECT_EQ(Playing().UnitDetail3(), row.unitText) << row.what;
        EXPECT_EQ(Playing().IsFavorite(), row.unitFavorite) << row.what;
    }
}

TEST_F(StationReplaceEventsTest, StationsWithoutAUidAreNeverTakenForOneAnother)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    // The list's item, the header and the playing unit all lose their uid, so a plain comparison
    // would find the event's element equal to each of them.
    first->stream()->set_streamUID(QString());
    Header().set_ItemUid(QString());
    Playing().set_ItemUid(QString());
    const StationReplaceEvents events{Event("radio", {Station("", NEW, 1)})};

    // Called directly because the station page is in front: the events received below do not reach
    // the list there, and its check would then prove nothing.
    Shared::ViewModel::StationReplaceUpdater::CheckListViewForItemReplacing(
        Radio().BroadcastPageState()->InternalListViewData(), events);
    // This takes the usual way through the channel and covers the header and the playing unit.
    Receive(events);

    EXPECT_EQ(first->currentlyPlaying()->Title(), OLD.title);
    // The element carries favorite 1, so 0 shows that the marks were held back along with the
    // track.
    EXPECT_EQ(first->IsFavorite(), 0);
    EXPECT_EQ(Header().UnitDetail3(), TextOf(OLD)) << "a header without a station is not touched";
    EXPECT_EQ(Playing().UnitDetail3(), TextOf(OLD));
}

} // namespace
} // namespace Wavoret::Testing
