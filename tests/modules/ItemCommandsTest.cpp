// The item commands: the download command by what the status history says of a podcast's latest
// episode, the general list navigation by the page in front, the context button's menu at the
// button, the footer's media buttons by name, and the general play/pause, which takes list items
// only.

#include "CommandFakes.h"
#include "NavigationFixture.h"

#include "modules/command/context/ContextShowerGeneralItemCommand.h"
#include "modules/command/download/DownloadingEpisodeItemCommand.h"
#include "modules/command/media/MediaElementCommand.h"
#include "modules/command/navigation/NavigationGeneralListItemCommand.h"
#include "modules/command/playback/PlaybackGeneralItemCommand.h"

#include "viewmodels/status/StatusUpdaterViewModel.h"

#include "engine/download/DownloadSticker.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Command::Download::DownloadingEpisodeItemCommand;
using Shared::Command::Media::MediaElementCommand;
using Shared::Command::Navigation::NavigationGeneralListItemCommand;
using Shared::Command::Playback::PlaybackGeneralItemCommand;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::StatusUpdaterViewModel;
using Types::Base::BroadcastBaseItem;
using Types::LivingItems::ControllerStatus;

using Item = std::shared_ptr<BroadcastBaseItem>;

// What the markup hands a command: the record as an object.
QVariant AsParameter(const std::shared_ptr<QObject> &record)
{
    // The variant carries a bare pointer and keeps nothing alive. The record must outlive the
    // command's call; a temporary passed inside the call expression lives just long enough.
    return QVariant::fromValue(record.get());
}

// Takes the state as a plain number and casts it, so the tables below can also use a value that
// calls for no action.
std::shared_ptr<ControllerStatus> Status(const QString &controllerId, int downloaderState)
{
    auto status = std::make_shared<ControllerStatus>();
    status->set_ControllerId(controllerId);
    status->set_DownloaderStateIndex(static_cast<ShadowDownloaderState>(downloaderState));
    return status;
}

// The id is set on the episode alone. A command that names ep-1 must therefore have gone through
// latestEpisode and not read the podcast.
Item PodcastWithLatestEpisode(const QString &episodeUid)
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>();
    episode->set_episodeUID(episodeUid);
    auto podcast = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    podcast->set_latestEpisode(episode);
    return podcast;
}

Item Label(const QString &text)
{
    auto label = std::make_shared<Types::Base::BroadcastLabelItem>();
    label->set_text(text);
    return label;
}

// An entry of the dashboard's own local block.
Item LocalEntry(const QString &navigationUrl)
{
    // The text is the same for all local entries, so what a command does with one has to follow
    // from its group and its URL.
    auto entry = Label(QStringLiteral("local"));
    entry->set_groupID(-1);
    entry->set_navigationURL(navigationUrl);
    return entry;
}

Item LocalFile()
{
    auto local = std::make_shared<Types::Local::BroadcastLocalListItem>();
    // Follows file() at once, so a new local item has to bring its file object along.
    local->file()->set_fullPath(QStringLiteral("/music/song.mp3"));
    return local;
}

// Put into the fixture's answers, this stands for a service that knows the station. Without it,
// the same station leads to no page.
std::shared_ptr<Types::Base::BroadcastAnswer> StationAnswer()
{
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>());
    return answer;
}

// Builds the name under which the fixture's frame records a visit, so the expected pages can be
// written as FrameName values.
QString PageOf(FrameName page)
{
    return QStringLiteral("page-%1").arg(static_cast<int>(page));
}

// Downloading, paused and tagging count as under way and are cancelled. Inactive, cancelled,
// finished and failed start a download, as does an episode the history does not know. State 407
// leads to neither.
TEST(DownloadingEpisodeItemCommand, StartsOrCancelsByTheDownloadStateOfTheLatestEpisode)
{
    const struct {
        const char *what;
        int historyState; // 0: no history entry for the episode
        const char *expected;
    } rows[] = {
        {"no history entry", 0, "start download ep-1"},
        {"downloading", 401, "cancel download ep-1"},
        {"paused", 402, "cancel download ep-1"},
        {"tagging", 406, "cancel download ep-1"},
        {"inactive", 400, "start download ep-1"},
        {"cancelled", 403, "start download ep-1"},
        {"finished", 404, "start download ep-1"},
        {"failed", 405, "start download ep-1"},
        {"no downloader state", 407, nullptr},
    };
    for (const auto &row : rows) {
        // The trace, the downloader and the history are new for each row, so the state of one row
        // cannot decide the next.
        Trace trace;
        FakeEpisodeDownloader downloader(trace);
        auto updater = std::make_shared<StatusUpdaterViewModel>(StatusUpdaterViewModel::Parts{});
        // another episode's entry comes first and is passed over
        updater->Update(Status(QStringLiteral("ep-other"), 401), UpdateType::ALL);
        // State 0 adds no entry for ep-1, which leaves the history with ep-other alone, in state
        // 401. Taking that entry by mistake would cancel, so the expected start also shows that
        // ids are compared.
        if (row.historyState != 0)
            updater->Update(Status(QStringLiteral("ep-1"), row.historyState), UpdateType::ALL);
        DownloadingEpisodeItemCommand command(&downloader, updater);
        command.Execute(AsParameter(PodcastWithLatestEpisode(QStringLiteral("ep-1"))));
        // A row without an expected text must leave the trace empty; one with a text must leave
        // exactly that one call.
        EXPECT_EQ(trace, row.expected ? Trace{QLatin1String(row.expected)} : Trace{}) << row.what;
    }
}

TEST(DownloadingEpisodeItemCommand, AStickerCancelsItsOwnDownloadAndOtherItemsNothing)
{
    Trace trace;
    FakeEpisodeDownloader downloader(trace);
    auto updater = std::make_shared<StatusUpdaterViewModel>(StatusUpdaterViewModel::Parts{});
    DownloadingEpisodeItemCommand command(&downloader, updater);

    // The updater has no entry for ep-linked, so both the id and the decision to cancel have to
    // come from the status that the sticker carries.
    auto sticker = std::make_shared<Downloader::DownloadSticker>(Status(QStringLiteral("ep-linked"), 401));
    command.Execute(AsParameter(sticker));
    EXPECT_EQ(trace, Trace{QStringLiteral("cancel download ep-linked")});

    trace.clear();
    // Three parameters that give no episode to act on: a podcast without a latest episode, a radio
    // station, and a plain string that merely looks like an episode id.
    command.Execute(AsParameter(std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>()));
    command.Execute(AsParameter(StationItem(QStringLiteral("st-1"))));
    command.Execute(QStringLiteral("ep-1"));
    EXPECT_TRUE(trace.isEmpty()) << trace.join(u',').toStdString();

    // The same sticker that led to a cancel above now does nothing, so the missing downloader is
    // the only difference.
    DownloadingEpisodeItemCommand lacking(nullptr, updater);
    lacking.Execute(AsParameter(sticker));
    EXPECT_TRUE(trace.isEmpty());
}

class GeneralListNavigationTest : public NavigationFixture {
protected:
    // The command of the current view models, run for the record on that page: the pages shown.
    QStringList Navigate(FrameName page, const std::shared_ptr<QObject> &record)
    {
        // The command is built anew on each call from the view models that root holds at that
        // moment, not kept from one call to the next.
        auto *navigation = root.NavigationController();
        NavigationGeneralListItemCommand command(root.FrameNavigator(), navigation->DashboardNavigation(),
                                                 navigation->RadioNavigation(), navigation->PodcastNavigation(),
                                                 navigation->RecordNavigation());
        ActivePageKeeper::Instance().set_ActivePage(page);
        // Cleared after the page is set and just before the command runs, so the list returned
        // holds the visits of this one call.
        frame.visits.clear();
        command.Execute(AsParameter(record));
        // Read as soon as Execute returns, so a visit made later would be missed.
        return frame.VisitedTypes();
    }

    // A null header item is allowed here, and one of the tests passes it.
    static std::shared_ptr<QObject> GroupOf(const Item &headerItem)
    {
        auto group = std::make_shared<Types::Base::BroadcastHomeGroupStructure>();
        group->set_HeaderItem(headerItem);
        return group;
    }
};

// Each row names the key its item should lead to. The two station rows use the same item and
// differ only in the service's answer: with it the station page opens, without it nothing does.
TEST_F(GeneralListNavigationTest, OnTheDashboardItGoesWhereThePageKeySays)
{
    const struct {
        const char *what;
        // A function and not a record, so each row's item is made when the row runs.
        std::function<Item()> item;
        bool serviceAnswersAStation;
        FrameName expected; // NONE: no navigation
    } rows[] = {
        {"the radio label (\"Radio\")", [] { return Label(QStringLiteral("Radio")); }, false, FrameName::RADIO},
        {"the podcast label (\"Podcast\")", [] { return Label(QStringLiteral("Podcast")); }, false, FrameName::PODCAST},
        {"the recordings entry (\"RecordPage\")", [] { return LocalEntry(QStringLiteral("local_recordings")); }, false,
         FrameName::RECORD},
        {"the sign-in entry (\"SigninPage\")", [] { return LocalEntry(QStringLiteral("local_sign_in")); }, false,
         FrameName::SIGNIN},
        {"a local file (\"SingleLocalPage\")", LocalFile, false, FrameName::SINGLE_LOCAL},
        {"a station (\"Play\")", [] { return StationItem(QStringLiteral("st-1")); }, true, FrameName::SINGLE_RADIO},
        {"a station the service does not answer (no key)", [] { return StationItem(QStringLiteral("st-1")); }, false,
         FrameName::NONE},
        {"a label of no page (no key)", [] { return Label(QStringLiteral("Settings")); }, false, FrameName::NONE},
        {"an unknown local entry (no key)", [] { return LocalEntry(QStringLiteral("local_elsewhere")); }, false,
         FrameName::NONE},
    };
    for (const auto &row : rows) {
        // Removes an answer that an earlier row may have left unused; otherwise the station
        // without an answer could pick it up and open a page.
        answers.clear();
        if (row.serviceAnswersAStation)
            answers.enqueue(StationAnswer());
        const QStringList visited = Navigate(FrameName::DASHBOARD, row.item());
        EXPECT_EQ(visited, row.expected == FrameName::NONE ? QStringList{} : QStringList{PageOf(row.expected)}) << row.what;
    }
}

// Headers go through the same kinds of record as the items, but fewer keys count. The recordings
// entry opens the record page as an item and nothing as a header.
TEST_F(GeneralListNavigationTest, ADashboardGroupHeaderOpensOnlyTheGroupPages)
{
    EXPECT_EQ(Navigate(FrameName::DASHBOARD, GroupOf(Label(QStringLiteral("Radio")))), QStringList{PageOf(FrameName::RADIO)});
    EXPECT_EQ(Navigate(FrameName::DASHBOARD, GroupOf(Label(QStringLiteral("Podcast")))),
              QStringList{PageOf(FrameName::PODCAST)});
    // a key that a header does not go to
    EXPECT_TRUE(Navigate(FrameName::DASHBOARD, GroupOf(LocalEntry(QStringLiteral("local_recordings")))).isEmpty());
    // A group without a header item has no key to go by, and must be passed over without its null
    // being followed.
    EXPECT_TRUE(Navigate(FrameName::DASHBOARD, GroupOf(nullptr)).isEmpty());
}

TEST_F(GeneralListNavigationTest, OnTheRecordPageOnlyALocalFileOpensItsPage)
{
    // One record serves two pages: it opens on RECORD and not on SETTING, so the page in front
    // makes the difference and not the item.
    const Item local = LocalFile();
    EXPECT_EQ(Navigate(FrameName::RECORD, local), QStringList{PageOf(FrameName::SINGLE_LOCAL)});
    EXPECT_TRUE(Navigate(FrameName::RECORD, StationItem(QStringLiteral("st-1"))).isEmpty());
    // the same file on a page without list navigation
    EXPECT_TRUE(Navigate(FrameName::SETTING, local).isEmpty());
    // Covers all three calls: the station was turned down without the service being asked about
    // it.
    EXPECT_TRUE(sent.isEmpty());
}

// Adds nothing to the fixture; it gives the test a suite name of its own.
class ContextShowerTest : public NavigationFixture {};

TEST_F(ContextShowerTest, TheContextButtonAsksForItsEntrysMenuAtItsCornerInTheWindow)
{
    using Shared::Command::Context::ContextShowerGeneralItemCommand;
    // A reference to the same view model that the command is given, so the spy listens where the
    // command raises its request.
    auto &items = *root.NavigationController()->ItemsViewNavigation();
    ContextShowerGeneralItemCommand command(root.NavigationController()->ItemsViewNavigation());
    QSignalSpy asked(&items, &Shared::ViewModel::ItemsViewNavigationViewModel::OnContextMenuRequested);
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);

    // a button inside a row inside a scrolled list, as the markup's items show their places
    QQuickItem list, row, button;
    // Three nested offsets with one of them negative. The expected corner is x = 0 + 20 + 300 =
    // 320 and y = -200 + 260 + 8 = 68. A command that used the button's own position would report
    // 300, 8.
    list.setY(-200);
    row.setParentItem(&list);
    row.setPosition({20, 260});
    button.setParentItem(&row);
    button.setPosition({300, 8});
    const Item station = StationItem(QStringLiteral("st-1"));
    // Set at run time as a dynamic property, since a bare QQuickItem has no dataContext. It holds
    // a raw pointer, so station must live until the command has run.
    button.setProperty("dataContext", AsParameter(station));

    command.Execute(QVariant::fromValue(&button));
    ASSERT_EQ(asked.size(), 1);
    // The request carries a shared pointer although the button held a raw one, so the command has
    // to get back to the ownership that station already has.
    EXPECT_EQ(asked[0][0].value<Item>(), station);
    EXPECT_EQ(asked[0][1].toPointF(), QPointF(320, 68));
    EXPECT_EQ(asked[0][2].value<FrameName>(), FrameName::RADIO);

    // a button without an entry, and the entry itself instead of its button
    command.Execute(QVariant::fromValue(&row));
    // The row has no dataContext, and the station is an entry and not an item on screen. Neither
    // may raise a request, so the count below stays at one.
    command.Execute(AsParameter(station));
    EXPECT_EQ(asked.size(), 1);
}

// Names must match in full and in case: "PlayPause" acts and "playpause" does not. "Pause" and
// "Stop" are no footer buttons, so they do nothing.
TEST(MediaElementCommand, EachFooterButtonByItsName)
{
    const struct {
        const char *button;
        // The text the fake playback writes for the call it gets. Previous and Next make the same
        // call with the same flags and differ only in the step, 4 and 3.
        const char *expected; // none: nothing
    } rows[] = {
        {"PlayPause", "footer play/pause"},
        {"Previous", "step 4 footer footer:1 play page:0 at once:1"},
        {"Next", "step 3 footer footer:1 play page:0 at once:1"},
        {"Mute", "mute/unmute"},
        {"Repeat", "repeat"},
        {"Pause", nullptr},
        {"Stop", nullptr},
        {"playpause", nullptr},
        {"", nullptr},
    };
    for (const auto &row : rows) {
        Trace trace;
        // The fake writes into this row's trace, so a name that led to two calls would fail as
        // well.
        FakePlaybackControl playback(trace);
        MediaElementCommand command(&playback);
        command.Execute(QString::fromLatin1(row.button));
        EXPECT_EQ(trace, row.expected ? Trace{QLatin1String(row.expected)} : Trace{}) << row.button;
    }
}

TEST(PlaybackGeneralItemCommand, PlaysListItemsAndIgnoresEverythingElse)
{
    Trace trace;
    FakePlaybackControl playback(trace);
    PlaybackGeneralItemCommand command(&playback);
    const Item station = StationItem(QStringLiteral("st-1"));
    command.Execute(AsParameter(station));
    // The station id in the trace shows that the item itself reached the playback, not merely that
    // some call was made.
    EXPECT_EQ(trace, Trace{QStringLiteral("play/pause st-1")});

    trace.clear();
    QObject plainObject;
    // Its type is that of a playable list item, but it lives on the stack, so no shared pointer
    // can be had from it. The command has to notice that and pass it over.
    Types::Radio::BroadcastRadioListItem unshared; // a record that no shared pointer holds
    const auto group = std::make_shared<Types::Base::BroadcastHomeGroupStructure>();
    // Six parameters that must be ignored: a string that looks like an id, a number, a QObject of
    // no record type, the unshared record, a group, and an empty variant.
    for (const QVariant &parameter : {QVariant(QStringLiteral("st-1")), QVariant(7), QVariant::fromValue(&plainObject),
                                      QVariant::fromValue<QObject *>(&unshared), AsParameter(group), QVariant()})
        command.Execute(parameter);
    // One check after all six calls; the joined trace in the message tells which of them got
    // through.
    EXPECT_TRUE(trace.isEmpty()) << trace.join(u',').toStdString();
}

} // namespace
} // namespace Wavoret::Testing
