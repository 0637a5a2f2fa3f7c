// The dashboard: the start view as one block, a search result as its label blocks and three titled
// blocks with the user's own recordings attached, what a tap on a server or local tile opens, and the
// refresh that repeats a standing search.

#include "NavigationFixture.h"
#include "RecordingFiles.h"

#include "viewmodels/navigation/DashboardNavigationViewModel.h"

#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/media/MediaArtist.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Common::HeaderGroupType;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::DashboardNavigationViewModel;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastHomeGroupStructure;
using Types::Base::BroadcastListView;
using EntryList = Wavoret::Model::RecordList<BroadcastBaseItem>;

// Leaving T out gives a bare base item, which the tests use as an entry that is neither label nor
// tile. The item is returned as shared_ptr<T>, so a test can go on to set fields of the concrete
// kind, such as an artist's UID.
template<class T = BroadcastBaseItem>
std::shared_ptr<T> Entry(const QString &text, const QString &navigationUrl = {})
{
    auto item = std::make_shared<T>();
    item->set_text(text);
    item->set_navigationURL(navigationUrl);
    return item;
}

// List({}) gives an empty list, not a null one, so an answer built from it still has a list that
// local items can be added to.
EntryList List(std::initializer_list<std::shared_ptr<BroadcastBaseItem>> entries)
{
    auto list = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
    list->append(QList<std::shared_ptr<BroadcastBaseItem>>(entries));
    return list;
}

// Fills only the list-view slot of the answer. StationAnswer fills the single-view slot, and a
// bare BroadcastAnswer with neither set stands for a failed request.
std::shared_ptr<BroadcastAnswer> AnswerOf(std::shared_ptr<BroadcastListView> listView)
{
    auto answer = std::make_shared<BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(std::move(listView));
    return answer;
}

// The defaults are evaluated at each call, so every answer gets its own empty lists and recordings
// attached to one answer do not turn up in the next.
std::shared_ptr<BroadcastAnswer> SearchAnswer(EntryList data, EntryList artists = List({}), EntryList local = List({}))
{
    auto listView = std::make_shared<Types::GlobalSearch::GlobalSearchListView>();
    listView->set_Data(std::move(data));
    listView->set_Artists(std::move(artists));
    listView->set_Local(std::move(local));
    return AnswerOf(listView);
}

// The station entity stays blank because the tests look only at the page key that a single-station
// answer leads to.
std::shared_ptr<BroadcastAnswer> StationAnswer()
{
    auto answer = std::make_shared<BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>());
    return answer;
}

// Each group as "title [header type] entry texts", the header's text first when it has one.
QStringList Groups(const DashboardNavigationViewModel &dashboard)
{
    QStringList groups;
    // Reads the rows of the view source itself, so the result shows the blocks in the order a view
    // would get them.
    const auto &source = *dashboard.BroadcastPageState()->ServerItemsCollectionViewSource();
    for (int row = 0; row < source.rowCount(); ++row) {
        // The cast is unchecked: it relies on each row of this source being a home group. A row of
        // another kind would be undefined behaviour here, not a failed expectation.
        const auto group = std::static_pointer_cast<BroadcastHomeGroupStructure>(source.At(row));
        QStringList texts;
        // A group may have no item list at all; it then reads the same as a group with an empty
        // list.
        if (group->Items())
            for (const auto &item : *group->Items())
                texts << item->text();
        // A missing header gives "[none]" without a number, while a header with empty text still
        // shows its type. The two cases can therefore be told apart in a failed comparison.
        const auto &header = group->HeaderItem();
        // All four values go in with one arg call, so a title or text that itself contains a
        // marker such as %1 is not replaced again. With an empty title, the header "Genres" of
        // type 2 and no entries, the result is " [Genres 2] ", with the outer spaces kept.
        groups << QStringLiteral("%1 [%2%3] %4")
                      .arg(group->Title(), header ? header->text() : QStringLiteral("none"),
                           header ? QStringLiteral(" %1").arg(static_cast<int>(header->headerGroupType())) : QString(),
                           texts.join(u','));
    }
    return groups;
}

// Kept as an int because the groups are compared as text, with the header type written as its
// number.
constexpr int EMPTY_SPACE = static_cast<int>(HeaderGroupType::HEADER_WITH_EMPTY_SPACE);

// Must give the same text as Groups down to the spaces, including the one left at the end when
// texts is empty. The later arg calls work on the text already filled in, so a title or header
// passed here must not contain a % marker.
QString Group(const char *title, const QString &header, int headerType, const char *texts)
{
    return QStringLiteral("%1 [%2 %3] %4").arg(QLatin1String(title), header).arg(headerType).arg(QLatin1String(texts));
}

class DashboardNavigationTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        // The page keeper is shared through Instance(), so a page set elsewhere could still be in
        // force; setting it here gives each test the dashboard as its active page.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    }

    DashboardNavigationViewModel &Dashboard() { return *root.NavigationController()->DashboardNavigation(); }

    // RunTask wraps the task's own optional in another one. value_or folds the two, so nullopt
    // here means either that the task gave no result or that it finished without a page to open.
    std::optional<Shared::ViewModel::NavigationTriple> Navigate(std::shared_ptr<BroadcastBaseItem> item)
    {
        return RunTask(Dashboard().DashboardItemNavigation(std::move(item))).value_or(std::nullopt);
    }
};

TEST_F(DashboardNavigationTest, TheStartViewIsOneHeaderlessBlockOfAllItsEntries)
{
    auto startView = std::make_shared<Types::Dashboard::BroadcastDashboardListView>();
    startView->set_Data(List({Entry<Types::Base::BroadcastLabelItem>("Top"), Entry<Types::Radio::BroadcastRadioListItem>("One"),
                              Entry("Plain")}));
    // The rows run in turn on one dashboard, so their order matters: the empty answer comes
    // straight after the full one and has to replace its three entries with an empty block.
    const struct {
        const char *name;
        std::shared_ptr<BroadcastAnswer> answer;
        const char *texts;
    } rows[] = {
        {"no answer", nullptr, ""},
        {"no entries", AnswerOf(std::make_shared<Types::Dashboard::BroadcastDashboardListView>()), ""},
        {"entries of every kind, in order", AnswerOf(startView), "Top,One,Plain"},
        {"a failed request after them: an answer with nothing in it", std::make_shared<BroadcastAnswer>(), ""},
    };
    for (const auto &row : rows) {
        sent.clear();
        answers.enqueue(row.answer);
        // Set to true first so that the false expected below can only come from the load, which
        // has to end the search state even when the answer is null or empty.
        Dashboard().BroadcastPageState()->set_IsSearchListView(true);
        ASSERT_TRUE(RunTask(Dashboard().LoadDashboardPage())) << row.name;
        // Exactly one request per row; sent was cleared at the top of the loop, so earlier rows do
        // not count.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].path, QString());
        EXPECT_EQ(sent[0].commandType, QStringLiteral("dashboard"));
        EXPECT_EQ(sent[0].broadcastType, QStringLiteral("home"));
        EXPECT_EQ(sent[0].resourceType, QStringLiteral("home"));
        // One block is expected even without an answer. It does have a header item, with empty
        // text and the empty-space type, so the full row reads " [ N] Top,One,Plain", where N is
        // the number of that type.
        EXPECT_EQ(Groups(Dashboard()), QStringList{Group("", QString(), EMPTY_SPACE, row.texts)}) << row.name;
        EXPECT_FALSE(Dashboard().BroadcastPageState()->IsSearchListView()) << row.name;
    }
}

TEST_F(DashboardNavigationTest, ASearchResultIsItsLabelBlocksThenThreeTitledBlocks)
{
    const auto station = Entry<Types::Radio::BroadcastRadioListItem>("Station");
    const auto podcast = Entry<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>("Podcast");
    const auto artist = Entry<Types::Media::MediaArtist>("Artist");
    const auto file = Entry<Types::Local::BroadcastLocalListItem>("File");
    // In the second row the labels leave the data block and become blocks of their own, first and
    // in their order, with no entries under them. The station that follows "Genres" is still
    // listed in the data block, and the plain base entry appears nowhere.
    const struct {
        const char *name;
        EntryList data;
        QStringList groups;
    } rows[] = {
        {"without labels", List({station, podcast}),
         {Group("global_search_data", QString(), EMPTY_SPACE, "Station,Podcast"),
          Group("global_search_artists", QString(), EMPTY_SPACE, "Artist"),
          Group("global_search_local", QString(), EMPTY_SPACE, "File")}},
        {"with labels among the entries",
         List({Entry<Types::Base::BroadcastLabelItem>("Genres"), station, Entry("Not a tile"),
               Entry<Types::Base::BroadcastLabelItem>("Countries"), podcast}),
         {Group("", QStringLiteral("Genres"), static_cast<int>(HeaderGroupType::HEADER_WITH_BOTTOM_LINE), ""),
          Group("", QStringLiteral("Countries"), static_cast<int>(HeaderGroupType::HEADER_WITH_BOTTOM_LINE), ""),
          Group("global_search_data", QString(), EMPTY_SPACE, "Station,Podcast"),
          Group("global_search_artists", QString(), EMPTY_SPACE, "Artist"),
          Group("global_search_local", QString(), EMPTY_SPACE, "File")}},
    };
    // The second search runs over the blocks of the first, so the comparison also shows that a new
    // result replaces the old blocks and does not add to them.
    for (const auto &row : rows) {
        answers.enqueue(SearchAnswer(row.data, List({artist}), List({file})));
        // The first argument is the query as percent-encoded bytes, the second the plain text. For
        // "roc" the bytes are r = 72, o = 6F and c = 63 in hex, hence %72%6F%63; the encoded form
        // is what goes out as the path.
        const auto result = RunTask(Dashboard().DashboardSearch(QStringLiteral("%72%6F%63"), QStringLiteral("roc")));
        // Two levels are checked: that the task finished, and that it named a page. Only then may
        // the result be dereferenced twice below.
        ASSERT_TRUE(result && *result) << row.name;
        EXPECT_EQ((*result)->PageKey, QStringLiteral("Dashboard"));
        EXPECT_EQ(Groups(Dashboard()), row.groups) << row.name;
        EXPECT_TRUE(Dashboard().BroadcastPageState()->IsSearchListView()) << row.name;
    }
    // sent is not cleared between the rows, so two searches must have left two requests. Both use
    // the same query, and the first stands for both.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].path, QStringLiteral("%72%6F%63"));
    EXPECT_EQ(sent[0].commandType, QStringLiteral("search"));
    EXPECT_EQ(sent[0].broadcastType, QStringLiteral("global"));
    EXPECT_EQ(sent[0].resourceType, QStringLiteral("dashboard"));
}

TEST_F(DashboardNavigationTest, TheUsersRecordingsJoinTheAnswersLocalBlock)
{
    // Only one of the two file names contains the query, and in another case: "rock" has to find
    // "Rock Anthem.mp3" and leave "Quiet Song.mp3" out.
    RecordingFiles::Mp3(RecordingFiles::CutFolder(), QStringLiteral("Rock Anthem.mp3"));
    RecordingFiles::Mp3(RecordingFiles::CutFolder(), QStringLiteral("Quiet Song.mp3"));
    // The answer brings a local entry of its own, which shows that recordings are added after it
    // and do not take its place.
    answers.enqueue(SearchAnswer(List({}), List({}), List({Entry("From the service")})));
    ASSERT_TRUE(RunTask(Dashboard().DashboardSearch(QStringLiteral("%52%6F%63%6B"), QStringLiteral("rock"))));
    // The cast to the search list view is unchecked and relies on the page state still holding the
    // list view of the search just made.
    const auto &listView = static_cast<Types::GlobalSearch::GlobalSearchListView &>(
        *Dashboard().BroadcastPageState()->InternalListViewData());
    ASSERT_EQ(listView.Local()->size(), 2);
    EXPECT_EQ(listView.Local()->at(0)->text(), QStringLiteral("From the service"));
    // The checked cast tells the recording from the bare base entry before it; the file path can
    // be read only from a local list item.
    const auto found = std::dynamic_pointer_cast<Types::Local::BroadcastLocalListItem>(listView.Local()->at(1));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->file()->fullPath().endsWith(QStringLiteral("Rock Anthem.mp3"))) << found->file()->fullPath().toStdString();

    // answers the local items have no place in stay as they were
    for (const auto &other : {std::shared_ptr<BroadcastAnswer>{}, std::make_shared<BroadcastAnswer>(),
                              AnswerOf(std::make_shared<Types::Radio::BroadcastRadioListView>())}) {
        // The inputs are a null answer, an answer without a list view, and one with a radio list.
        // Comparing the shared pointers compares addresses, so the very object passed in has to
        // come back, and null stays null.
        const auto same = DashboardNavigationViewModel::AttachLocalItemsToMainList(other, {found});
        EXPECT_EQ(same, other);
    }
}

TEST_F(DashboardNavigationTest, WithoutAServerAnswerTheSearchEndsWithTheDashboardCleared)
{
    // none, and the empty answer the service client gives for a failed request
    for (const auto &failed : {std::shared_ptr<BroadcastAnswer>{}, std::make_shared<BroadcastAnswer>()}) {
        // A search that succeeds comes first, so that there are blocks to clear; otherwise the
        // empty result at the end would prove nothing.
        answers.enqueue(SearchAnswer(List({Entry<Types::Radio::BroadcastRadioListItem>("Station")})));
        ASSERT_TRUE(RunTask(Dashboard().DashboardSearch(QStringLiteral("%61%62%63"), QStringLiteral("abc"))));
        ASSERT_FALSE(Groups(Dashboard()).isEmpty());
        answers.enqueue(failed);
        const auto result = RunTask(Dashboard().DashboardSearch(QStringLiteral("%61%62%63"), QStringLiteral("abc")));
        // The task itself must finish. The missing answer shows only in the inner optional, which
        // is empty so that the caller has no page to go to.
        ASSERT_TRUE(result);
        EXPECT_FALSE(*result) << "failed: " << (failed != nullptr);
        // No block is left at all, unlike the start view, where the same two answers leave one
        // empty block.
        EXPECT_TRUE(Groups(Dashboard()).isEmpty());
    }
}

TEST_F(DashboardNavigationTest, AServerTileOpensByItsKind)
{
    auto artist = Entry<Types::Media::MediaArtist>("Artist");
    artist->set_artistUID(QStringLiteral("ar-7"));
    auto file = Entry<Types::Local::BroadcastLocalListItem>("File");
    file->file()->set_fullPath(QStringLiteral("/music/take.mp3"));
    // The kind of the item decides before its path does. The label "Radio" has a radio path and
    // yet sends nothing, the artist is asked for by its UID, and the plain entry stays closed
    // although its path looks like a radio one.
    const struct {
        const char *name;
        std::shared_ptr<BroadcastBaseItem> item;
        std::shared_ptr<BroadcastAnswer> answer;
        const char *request; // the path sent, or none
        const char *pageKey; // or none
    } rows[] = {
        {"the label Radio", Entry<Types::Base::BroadcastLabelItem>("Radio", "/broadcast/radio/browse/genre/x/"), nullptr,
         nullptr, "Radio"},
        {"the label Podcast", Entry<Types::Base::BroadcastLabelItem>("Podcast"), nullptr, nullptr, "Podcast"},
        {"a label with a radio path", Entry<Types::Base::BroadcastLabelItem>("Jazz", "/broadcast/radio/browse/genre/jazz/"),
         AnswerOf(std::make_shared<Types::Radio::BroadcastRadioListView>()), "/broadcast/radio/browse/genre/jazz/", "Radio"},
        {"a label with another path", Entry<Types::Base::BroadcastLabelItem>("Other", "/elsewhere/"), nullptr, nullptr,
         nullptr},
        {"a station", Entry<Types::Radio::BroadcastRadioListItem>("Station", "/broadcast/radio/station/st-01/"),
         StationAnswer(), "/broadcast/radio/station/st-01/", "Play"},
        {"a favourite list", Entry<Types::Base::BroadcastFavListItem>("Mine", "/broadcast/radio/favorites/"),
         AnswerOf(std::make_shared<Types::Radio::BroadcastRadioListView>()), "/broadcast/radio/favorites/", "Radio"},
        {"an artist", artist, AnswerOf(std::make_shared<Types::Radio::BroadcastRadioListView>()), "ar-7", "Radio"},
        {"an episode of a podcast's list", Entry<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>("Ep"),
         nullptr, nullptr, "Podcast"},
        {"a local file", file, nullptr, nullptr, "SingleLocalPage"},
        {"an entry of no known kind", Entry("Plain", "/broadcast/radio/x/"), nullptr, nullptr, nullptr},
    };
    for (const auto &row : rows) {
        sent.clear();
        // A row that sends nothing would leave its predecessor's unused answer in the queue, so
        // the queue is emptied before each row.
        answers.clear();
        if (row.answer)
            answers.enqueue(row.answer);
        const auto result = Navigate(row.item);
        if (row.request == nullptr) {
            EXPECT_TRUE(sent.isEmpty()) << row.name;
        } else {
            ASSERT_EQ(sent.size(), 1) << row.name;
            EXPECT_EQ(sent[0].path, QLatin1String(row.request)) << row.name;
        }
        if (row.pageKey == nullptr) {
            EXPECT_FALSE(result) << row.name;
            // Without a page there is no triple, and the checks below would dereference an empty
            // optional.
            continue;
        }
        ASSERT_TRUE(result) << row.name;
        EXPECT_EQ(result->PageKey, QLatin1String(row.pageKey)) << row.name;
        // The triple carries the root view model, not the dashboard, whichever kind of tile was
        // tapped.
        EXPECT_EQ(result->ViewModel, &root) << row.name;
    }
    EXPECT_TRUE(frame.visits.isEmpty()) << "the caller navigates, not the dashboard";

    // The local file is opened once more to look inside its triple. The answer is built without a
    // request, as a single-view entity that holds the same file object as the tile.
    const auto local = Navigate(file);
    ASSERT_TRUE(local && local->Answer);
    const auto entity =
        std::dynamic_pointer_cast<Types::Local::BroadcastLocalSingleFileEntity>(local->Answer->BroadcastSingleViewAnswer());
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->file(), file->file());
}

TEST_F(DashboardNavigationTest, ALocalTileOpensByItsPath)
{
    // sign_in is the one path here that depends on the stored state: the profile when signed in,
    // the sign-in page otherwise. An unknown local path opens nothing.
    const struct {
        const char *path;
        bool signedIn;
        const char *pageKey;
    } rows[] = {
        {"local_recordings", false, "RecordPage"},
        {"local_sign_in", true, "ProfilePage"},
        {"local_sign_in", false, "SigninPage"},
        {"local_elsewhere", true, nullptr},
    };
    for (const auto &row : rows) {
        Common::Settings::LocalSettings::SetIsSignedin(row.signedIn);
        auto tile = Entry<Types::Radio::BroadcastRadioListItem>("Tile", QLatin1String(row.path));
        // Group ID -1 is what makes the tile local. The item has the same type as the station that
        // sends a request in the test above, but its navigation URL is now read as the name of a
        // local page.
        tile->set_groupID(-1);
        const auto result = Navigate(tile);
        // Both sides are turned into text with "none" for a missing page, so one comparison covers
        // every row without dereferencing an empty optional.
        EXPECT_EQ(result ? result->PageKey : QStringLiteral("none"),
                  row.pageKey ? QLatin1String(row.pageKey) : QLatin1String("none"))
            << row.path << " signed in " << row.signedIn;
    }
    EXPECT_TRUE(sent.isEmpty()) << "a local tile asks the service nothing";
}

TEST_F(DashboardNavigationTest, RefreshRepeatsAStandingSearchOnlyFromThreeCharacters)
{
    auto &search = *root.SearchController();
    search.SetIntervals(20ms, 1s);
    search.ActivateModule(root);
    // Two characters are one short of the limit, so the refresh loads the start view although a
    // query is standing.
    search.SetSpySearchQuery(QStringLiteral("ro"));
    ASSERT_TRUE(RunTask(Dashboard().RefreshDashboardPage()));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].commandType, QStringLiteral("dashboard")) << "the start view again";

    // Cleared so that the wait below ends on the request of the second refresh and not on the
    // dashboard request already recorded.
    sent.clear();
    search.SetSpySearchQuery(QStringLiteral("roc"));
    ASSERT_TRUE(RunTask(Dashboard().RefreshDashboardPage()));
    // The search request may go out only after the refresh task has ended, so the test waits for
    // it instead of reading sent at once.
    ASSERT_TRUE(WaitUntil([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent[0].commandType, QStringLiteral("search"));
    EXPECT_EQ(sent[0].path, QStringLiteral("%72%6F%63"));
}

} // namespace
} // namespace Wavoret::Testing
