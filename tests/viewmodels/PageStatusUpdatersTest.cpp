// The per-page status updaters: which history entry a list item or unit takes its state from, what
// is copied and announced, the now-playing ages, and the menu items' activity marks.

#include "StatusIndexes.h"

#include "viewmodels/status/DashboardStatusUpdater.h"
#include "viewmodels/status/EpisodeStatusUpdater.h"
#include "viewmodels/status/LocalStatusUpdater.h"
#include "viewmodels/status/MoreInfoStatusUpdater.h"
#include "viewmodels/status/PodcastStatusUpdater.h"
#include "viewmodels/status/RadioStatusUpdater.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::ViewModel::DashboardStatusUpdater;
using Shared::ViewModel::EpisodeStatusUpdater;
using Shared::ViewModel::ItemStatusUpdater;
using Shared::ViewModel::LocalStatusUpdater;
using Shared::ViewModel::MoreInfoStatusUpdater;
using Shared::ViewModel::PodcastStatusUpdater;
using Shared::ViewModel::RadioStatusUpdater;
using ControllerStatus = ItemStatusUpdater::ControllerStatus;
using History = ItemStatusUpdater::History;
using TabItemModel = ItemStatusUpdater::TabItemModel;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastListView;

using Indexes = StatusIndexes;

// Sets all four indexes to an active value, so a status that received a copy can be told from an
// untouched one, which these tests compare with a default Indexes{}. Where a copy is meant to be
// partial, the expected value is built from the single members of BUSY.
const Indexes BUSY{ControllerState::STARTED, ShadowPlayerState::PLAYING, ShadowRecorderState::RECORDING,
                   ShadowDownloaderState::DOWNLOADING};

// Runs the action and returns the names passed to PropertyChanged, in the order they were raised,
// repeats included. Only changes made inside the action are recorded, so a test sets its starting
// values before calling this.
QStringList Raised(Wavoret::Model::Record &record, const std::function<void()> &action)
{
    QStringList names;
    // The lambda is connected without a context object, so Qt calls it directly during the emit.
    // The list is therefore complete as soon as the action returns.
    const auto connection = QObject::connect(&record, &Wavoret::Model::Record::PropertyChanged,
                                             [&](const QString &name) { names << name; });
    action();
    // The lambda holds a reference to the local list, so it must be disconnected before the
    // function returns. The record usually lives on, and a later change would otherwise write
    // through a dangling reference.
    QObject::disconnect(connection);
    return names;
}

// Sets the uid on the stream only and leaves the ControllerId of the stream's status alone, so a
// test can see that an updater fills it in from the stream. With nowPlaying false the item has no
// CurrentlyPlaying record at all, which the age counters have to cope with.
std::shared_ptr<Types::Radio::BroadcastRadioListItem> Station(const QString &uid, bool nowPlaying = true)
{
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    item->set_stream(stream);
    if (nowPlaying)
        item->set_CurrentlyPlaying(std::make_shared<Types::Base::BroadcastCurrentPlaying>());
    return item;
}

// The uid given here is what gets compared with the AdditionalId of an episode's history entry, as
// in "p1" for an entry made with "e1" and "p1".
std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> Podcast(const QString &uid)
{
    auto podcast = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcast>();
    podcast->set_podcastUID(uid);
    return podcast;
}

std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisode> Episode(const QString &uid)
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>();
    episode->set_episodeUID(uid);
    return episode;
}

// null uids leave the member out
std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem> PodcastEntry(const QString &podcastUid,
                                                                                       const QString &latestEpisodeUid)
{
    auto item = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    item->set_podcast(Podcast(podcastUid));
    // Tests isNull and not isEmpty: QString() leaves the latest episode out, while an empty but
    // non-null string would still create one.
    if (!latestEpisodeUid.isNull())
        item->set_latestEpisode(Episode(latestEpisodeUid));
    return item;
}

std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisodeListItem> EpisodeEntry(const QString &podcastUid,
                                                                                       const QString &episodeUid)
{
    auto item = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeListItem>();
    item->set_podcast(Podcast(podcastUid));
    item->set_episode(Episode(episodeUid));
    return item;
}

// L selects the list class, so a test can pass a derived list with more members than Data. Null
// pointers are appended as they come, which lets a test put gaps in the list on purpose.
template<class L = BroadcastListView>
std::shared_ptr<L> List(std::initializer_list<std::shared_ptr<BroadcastBaseItem>> items)
{
    auto list = std::make_shared<L>();
    auto data = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
    for (const auto &item : items)
        data->append(item);
    list->set_Data(data);
    return list;
}

// Runs the two matchers directly on a pair of statuses. A match returns true and writes into the
// target; a mismatch returns false and must leave the target's indexes and id as they were.
TEST(PageStatusUpdaters, MatchingByControllerIdAndByAdditionalId)
{
    using Match = std::function<bool(const ControllerStatus &, ControllerStatus &)>;
    const Match byController = ItemStatusUpdater::MatchByControllerId;
    const Match byAdditional = ItemStatusUpdater::MatchByAdditionalId;
    // Each row gives the ids on both sides, then the expected result, indexes and controller id of
    // the target. By additional id, the history pair "e1"/"p1" meets a target with "p1": the
    // target takes "e1" as its controller id and three of the four indexes, while its recorder
    // index stays STOPPED.
    const struct {
        const char *what;
        Match match;
        QString historyId, historyAdditional, targetId, targetAdditional;
        bool matches;
        Indexes after;
        QString idAfter;
    } rows[] = {
        {"same controller id: all four indexes", byController, "s1", "", "s1", "", true, BUSY, "s1"},
        {"another controller id: nothing", byController, "s1", "", "s2", "", false, {}, "s2"},
        {"two empty controller ids are the same", byController, "", "", "", "", true, BUSY, ""},
        {"same podcast: the episode's id, no recorder state", byAdditional, "e1", "p1", "", "p1", true,
         {BUSY.controller, BUSY.player, ShadowRecorderState::STOPPED, BUSY.downloader}, "e1"},
        {"another podcast: nothing", byAdditional, "e1", "p1", "", "p2", false, {}, ""},
        {"an entry without an additional id never matches", byAdditional, "e1", "", "", "", false, {}, ""},
    };
    // The history side is an EPISODE and the target is UNKNOWN in all rows, yet some rows match.
    // The matchers therefore don't compare the controller type, and choosing entries of the right
    // kind is left to the code that calls them.
    for (const auto &row : rows) {
        const auto fromHistory = MakeStatus(ControllerType::EPISODE, row.historyId, row.historyAdditional, BUSY);
        const auto target = MakeStatus(ControllerType::UNKNOWN, row.targetId, row.targetAdditional, {});
        EXPECT_EQ(row.match(*fromHistory, *target), row.matches) << row.what;
        EXPECT_EQ(Of(*target), row.after) << row.what;
        // Guards the id separately from the indexes: matching by additional id replaces an empty
        // id with the episode's, and a failed match must not touch it.
        EXPECT_EQ(target->ControllerId(), row.idAfter) << row.what;
    }
}

// Copying must not raise a property whose value is already right, or bindings would be refreshed
// for nothing each time the history is applied.
TEST(PageStatusUpdaters, OnlyTheIndexesThatDifferAreAnnounced)
{
    const auto fromHistory = MakeStatus(ControllerType::RADIO, QStringLiteral("s1"), {}, BUSY);
    // Three indexes already equal those of the history entry and only the player differs,
    // BUFFERING against PLAYING, so exactly one name may be raised.
    const auto target = MakeStatus(ControllerType::RADIO, QStringLiteral("s1"), {},
                              {BUSY.controller, ShadowPlayerState::BUFFERING, BUSY.recorder, BUSY.downloader});
    EXPECT_EQ(Raised(*target, [&] { ItemStatusUpdater::MatchByControllerId(*fromHistory, *target); }),
              QStringList{QStringLiteral("PlayerStateIndex")});
}

// Checks which history entry wins when several fit, and that items with nothing to match stay
// untouched. The order of the history matters: the search stops at the first fitting entry, even
// if a later one is playing.
TEST(PageStatusUpdaters, ListItemsTakeTheFirstMatchingEntryOfTheirKind)
{
    // The two states differ in both the player and the downloader index, so the result shows which
    // of the two episode entries was taken.
    const Indexes downloading{ControllerState::STARTED, ShadowPlayerState::STOPPED, ShadowRecorderState::STOPPED,
                              ShadowDownloaderState::DOWNLOADING};
    const Indexes playing{ControllerState::STARTED, ShadowPlayerState::PLAYING, ShadowRecorderState::STOPPED,
                          ShadowDownloaderState::INACTIVE};
    // two episodes of one podcast: the first one's state is what the podcast shows
    const History history{MakeStatus(ControllerType::RADIO, QStringLiteral("s1"), {}, BUSY),
                          MakeStatus(ControllerType::EPISODE, QStringLiteral("e1"), QStringLiteral("p1"), downloading),
                          MakeStatus(ControllerType::EPISODE, QStringLiteral("e2"), QStringLiteral("p1"), playing)};

    const auto station = Station(QStringLiteral("s1"));
    const auto otherStation = Station(QStringLiteral("s9"));
    const auto podcastItem = PodcastEntry(QStringLiteral("p1"), QStringLiteral("e7"));
    const auto withoutLatest = PodcastEntry(QStringLiteral("p1"), QString());
    const auto episodeItem = EpisodeEntry(QStringLiteral("p1"), QStringLiteral("e3"));
    // The null entry and the bare base item belong to no handled kind. They are there to show that
    // the updater passes over them and still reaches or keeps the others.
    const auto list = List({station, otherStation, podcastItem, withoutLatest, episodeItem, nullptr,
                            std::make_shared<BroadcastBaseItem>()});

    DashboardStatusUpdater::UpdateDashboardItemsViewPart(history, list);

    EXPECT_EQ(Of(*station->stream()->Status()), BUSY);
    EXPECT_EQ(station->stream()->Status()->ControllerId(), QStringLiteral("s1")) << "the id comes from the stream";
    EXPECT_EQ(Of(*otherStation->stream()->Status()), Indexes{}) << "no entry, no change";
    // Both items carry podcast "p1", so both take the state of "e1", the first entry with that
    // additional id. Their own episodes, "e7" and "e3", are in no history entry and play no part
    // in the match.
    for (const auto &podcast : {podcastItem->podcast(), episodeItem->podcast()}) {
        EXPECT_EQ(Of(*podcast->Status()), downloading);
        EXPECT_EQ(podcast->Status()->ControllerId(), QStringLiteral("e1"));
    }
    // This item has the same podcast "p1" as the ones that matched, so the missing latest episode
    // is the only thing that keeps its status at the default.
    EXPECT_EQ(Of(*withoutLatest->podcast()->Status()), Indexes{}) << "a podcast entry needs its latest episode";
}

// Feeds the same mixed list to the five page updaters and checks which kinds of item each one
// changes. An updater that starts to handle a further kind, or drops one, fails in the matching
// column.
TEST(PageStatusUpdaters, EachPageTakesItsOwnKindsOfItems)
{
    // One busy entry for each kind of controller, so every item in the list has something to
    // match. An item left at its default was therefore skipped by the page and not merely without
    // an entry.
    const History history{MakeStatus(ControllerType::RADIO, QStringLiteral("s1"), {}, BUSY),
                          MakeStatus(ControllerType::EPISODE, QStringLiteral("e1"), QStringLiteral("p1"), BUSY),
                          MakeStatus(ControllerType::LOCAL, QStringLiteral("f1"), {}, BUSY)};
    using Update = std::function<void(const std::shared_ptr<BroadcastListView> &)>;
    // The updaters are wrapped in lambdas that bind the shared history, which gives them one
    // signature and lets the table and the closing loop call them alike.
    const Update dashboard = [&](const auto &list) { DashboardStatusUpdater::UpdateDashboardItemsViewPart(history, list); };
    const Update radio = [&](const auto &list) { RadioStatusUpdater::UpdateRadioListView(history, list); };
    const Update podcast = [&](const auto &list) { PodcastStatusUpdater::UpdatePodcastListView(history, list); };
    const Update episode = [&](const auto &list) { EpisodeStatusUpdater::UpdateEpisodeListView(history, list); };
    const Update moreInfo = [&](const auto &list) { MoreInfoStatusUpdater::UpdateMoreInfoListView(history, list); };
    // The five flags say whether the status of that item is expected to change: the station's
    // stream, the podcast of a podcast entry, the podcast of an episode entry, the episode of a
    // detail item, and the file in the search list's Local part.
    const struct {
        const char *what;
        Update update;
        bool station, podcastEntry, episodeEntry, episodeDetail, searchedFile;
    } rows[] = {
        {"dashboard", dashboard, true, true, true, false, true},
        {"radio page", radio, true, false, false, false, false},
        {"podcast page", podcast, false, true, true, false, false},
        {"episode page", episode, false, false, false, true, false},
        {"more-info lists", moreInfo, true, true, false, false, false},
    };
    // The items are built anew for each row, because an updater writes into them and a state left
    // by the previous page would look like a match.
    for (const auto &row : rows) {
        const auto station = Station(QStringLiteral("s1"));
        const auto podcastEntry = PodcastEntry(QStringLiteral("p1"), QStringLiteral("e1"));
        const auto episodeEntry = EpisodeEntry(QStringLiteral("p1"), QStringLiteral("e1"));
        auto episodeDetail = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>();
        episodeDetail->set_episode(Episode(QStringLiteral("e1")));
        auto file = std::make_shared<Types::Local::BroadcastLocalListItem>();
        // A local file is matched by the controller id already in its status, unlike a station,
        // whose id comes from its stream, so the id has to be set here by hand.
        file->file()->Status()->set_ControllerId(QStringLiteral("f1"));
        // The global search list keeps files in Local, apart from Data. Passing this type to all
        // pages shows that only the dashboard updater looks there, while the others treat it as a
        // plain list.
        const auto list = List<Types::GlobalSearch::GlobalSearchListView>(
            {station, podcastEntry, episodeEntry, episodeDetail});
        list->Local()->append(file);

        row.update(list);

        // Any difference from the default counts as a change. That is enough here, since the
        // entries are all BUSY; which values are copied is checked in the tests above.
        const auto shows = [](const auto &status) { return Of(*status) != Indexes{}; };
        EXPECT_EQ(shows(station->stream()->Status()), row.station) << row.what;
        EXPECT_EQ(shows(podcastEntry->podcast()->Status()), row.podcastEntry) << row.what;
        EXPECT_EQ(shows(episodeEntry->podcast()->Status()), row.episodeEntry) << row.what;
        // An episode detail item shows its state on the episode itself, whereas the episode entry
        // above shows it on the podcast.
        EXPECT_EQ(shows(episodeDetail->episode()->Status()), row.episodeDetail) << row.what;
        EXPECT_EQ(shows(file->file()->Status()), row.searchedFile) << row.what;
    }
    // nothing there, nothing done
    for (const auto &update : {dashboard, radio, podcast, episode, moreInfo}) {
        update(nullptr);
        // This list is passed on as created, with no Data set by the test, so the updaters must
        // accept it as well as a null list.
        update(std::make_shared<BroadcastListView>());
    }
}

// Covers the two places where the controller id alone decides: a single status passed by
// reference, and a list of local files.
TEST(PageStatusUpdaters, SingleViewsAndLocalListsMatchByControllerId)
{
    const History history{MakeStatus(ControllerType::LOCAL, QStringLiteral("f1"), {}, BUSY),
                          MakeStatus(ControllerType::LOCAL, QStringLiteral("f2"), {}, {})};
    using Single = std::function<void(ControllerStatus &)>;
    // The unit and its history entry are both LOCAL, even for the radio and episode updaters, and
    // all three still copy BUSY. The single-view functions thus go by id and don't filter by kind.
    for (const Single &update : {Single([&](auto &s) { RadioStatusUpdater::UpdateRadioSingleView(history, s); }),
                                 Single([&](auto &s) { EpisodeStatusUpdater::UpdateEpisodeSingleView(history, s); }),
                                 Single([&](auto &s) { LocalStatusUpdater::UpdateLocalSingleView(history, s); })}) {
        const auto unit = MakeStatus(ControllerType::LOCAL, QStringLiteral("f1"), {}, {});
        update(*unit);
        EXPECT_EQ(Of(*unit), BUSY);
    }
    auto first = std::make_shared<Types::Local::BroadcastLocalListItem>();
    first->file()->Status()->set_ControllerId(QStringLiteral("f1"));
    auto unknown = std::make_shared<Types::Local::BroadcastLocalListItem>();
    unknown->file()->Status()->set_ControllerId(QStringLiteral("f9"));
    // The null item sits between the two files to show that it doesn't end the loop or crash it.
    // The id "f9" has no entry, so that file keeps its default indexes.
    LocalStatusUpdater::UpdateLocalListView(history, {first, nullptr, unknown});
    EXPECT_EQ(Of(*first->file()->Status()), BUSY);
    EXPECT_EQ(Of(*unknown->file()->Status()), Indexes{});
}

// The three counters run one after the other over the same list, so the age goes from 41 to 42, 43
// and 44. Each call must add exactly one and raise Age once.
TEST(PageStatusUpdaters, NowPlayingAgesRiseByOneAndAreAnnounced)
{
    const auto withTrack = Station(QStringLiteral("s1"));
    withTrack->CurrentlyPlaying()->set_Age(41);
    const auto withoutTrack = Station(QStringLiteral("s2"), false);
    // Besides the station with a track, the list holds one without a track and an item that is no
    // station; the counters have to skip both.
    const auto list = List({withTrack, withoutTrack, std::make_shared<BroadcastBaseItem>()});
    using Count = std::function<void(const std::shared_ptr<BroadcastListView> &)>;
    const Count counters[] = {RadioStatusUpdater::CountTimeForRadioListView,
                              DashboardStatusUpdater::CountTimeForDashboardListView,
                              MoreInfoStatusUpdater::CountTimeForRadioItemsInListView};
    int age = 41;
    for (const auto &count : counters) {
        EXPECT_EQ(Raised(*withTrack->CurrentlyPlaying(), [&] { count(list); }), QStringList{QStringLiteral("Age")});
        EXPECT_EQ(withTrack->CurrentlyPlaying()->Age(), ++age);
        count(nullptr);
    }
    // A counter may only advance an existing record. Creating one for a station without a track
    // would make it appear to have one.
    EXPECT_FALSE(withoutTrack->CurrentlyPlaying());
}

// Pins down an uneven rule: with no activity the property is raised even if it was already false,
// and with activity it is raised only when it goes from false to true. Using one change check for
// both directions would break the rows that start off and stay off.
TEST(PageStatusUpdaters, MenuItemActivityIsAnnouncedWhenOffEveryTimeWhenOnOnlyOnChange)
{
    const auto radio = [](ShadowPlayerState player, ShadowRecorderState recorder) {
        return MakeStatus(ControllerType::RADIO, QStringLiteral("s1"), {},
                     {ControllerState::STARTED, player, recorder, ShadowDownloaderState::INACTIVE});
    };
    const auto episode = [](ShadowPlayerState player, ShadowDownloaderState downloader) {
        return MakeStatus(ControllerType::EPISODE, QStringLiteral("e1"), QStringLiteral("p1"),
                     {ControllerState::STARTED, player, ShadowRecorderState::STOPPED, downloader});
    };
    using P = ShadowPlayerState;
    using R = ShadowRecorderState;
    using D = ShadowDownloaderState;
    const QStringList once{QStringLiteral("IsItemHasActivity")};
    // Each row gives the history, the marks before, the marks after, and the names raised on each
    // item. For a station that buffers while its mark is on, the radio item stays true and raises
    // nothing, while the podcast item stays false and still raises once.
    const struct {
        const char *what;
        History history;
        bool radioBefore, podcastBefore;
        bool radioAfter, podcastAfter;
        QStringList radioRaised, podcastRaised;
    } rows[] = {
        {"nothing goes on, both off: both announced", {}, false, false, false, false, once, once},
        {"nothing goes on, both on: both go off", {}, true, true, false, false, once, once},
        {"a station plays: the radio item goes on", {radio(P::PLAYING, R::STOPPED)}, false, false, true, false, once, once},
        {"a station buffers while on: not announced again", {radio(P::BUFFERING, R::STOPPED)}, true, false, true, false, {}, once},
        {"a station waits to record", {radio(P::STOPPED, R::RECORD_WAIT)}, false, false, true, false, once, once},
        {"a station idles in its ring: nothing goes on", {radio(P::STOPPED, R::IDLINGRECORDING)}, true, false, false, false, once, once},
        {"a paused station: nothing goes on", {radio(P::PAUSED, R::STOPPED)}, false, false, false, false, once, once},
        {"an episode downloads: the podcast item goes on", {episode(P::STOPPED, D::DOWNLOADING)}, false, false, false, true, once, once},
        {"an episode connects while on", {episode(P::CONNECTING, D::INACTIVE)}, false, true, false, true, once, {}},
        {"a paused download: nothing goes on", {episode(P::STOPPED, D::PAUSED)}, false, true, false, false, once, once},
    };
    for (const auto &row : rows) {
        TabItemModel radioItem;
        TabItemModel podcastItem;
        // The starting marks are set before Raised connects to the items, so these assignments
        // don't show up in the recorded names.
        radioItem.set_IsItemHasActivity(row.radioBefore);
        podcastItem.set_IsItemHasActivity(row.podcastBefore);
        bool radioResult = false;
        bool podcastResult = false;
        EXPECT_EQ(Raised(radioItem, [&] { radioResult = RadioStatusUpdater::CheckForTabActivities(row.history, radioItem); }),
                  row.radioRaised)
            << row.what;
        EXPECT_EQ(Raised(podcastItem,
                         [&] { podcastResult = EpisodeStatusUpdater::CheckForTabActivities(row.history, podcastItem); }),
                  row.podcastRaised)
            << row.what;
        EXPECT_EQ(radioItem.IsItemHasActivity(), row.radioAfter) << row.what;
        // The function's return value has to agree with the mark it set, so a caller may use
        // either.
        EXPECT_EQ(radioResult, row.radioAfter) << row.what;
        EXPECT_EQ(podcastItem.IsItemHasActivity(), row.podcastAfter) << row.what;
        EXPECT_EQ(podcastResult, row.podcastAfter) << row.what;

        // the more-info updater sets both by the same rules
        TabItemModel radioAgain;
        TabItemModel podcastAgain;
        radioAgain.set_IsItemHasActivity(row.radioBefore);
        podcastAgain.set_IsItemHasActivity(row.podcastBefore);
        // A single call sets both items, so the recorders are nested: the outer one listens to the
        // radio item and the inner one to the podcast item. As each listens to its own object, the
        // names don't mix; the inner list is compared inside the lambda and the outer one after
        // it.
        const QStringList raised = Raised(radioAgain, [&] {
            EXPECT_EQ(Raised(podcastAgain,
                             [&] { MoreInfoStatusUpdater::CheckForTabActivities(row.history, radioAgain, podcastAgain); }),
                      row.podcastRaised)
                << row.what;
        });
        EXPECT_EQ(raised, row.radioRaised) << row.what;
        EXPECT_EQ(radioAgain.IsItemHasActivity(), row.radioAfter) << row.what;
        EXPECT_EQ(podcastAgain.IsItemHasActivity(), row.podcastAfter) << row.what;
    }
}

} // namespace
} // namespace Wavoret::Testing
