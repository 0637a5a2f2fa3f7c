// The radio navigation: the path a tile is requested as, what an answer does to the page and which
// page it calls for, and the page-level commands of the page navigation view model.

#include "NavigationFixture.h"

#include "common/settings/LocalSettings.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::BroadcastType;
using Common::DeviceFamily;
using Common::FrameName;
using Common::RequestType;
using Common::Settings::LocalSettings;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::RadioNavigationViewModel;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;

// Base that a tile's path is joined to before a list answer has brought one, and again when the
// tile comes from the single station page. The closing slash matters, since resolving drops
// whatever follows the last slash of the base.
const QString HOME = QStringLiteral("/broadcast/radio/browse/HomeView/");

// The null or empty state of the address is passed on as given: QString() makes a tile without a
// path, QStringLiteral("") one with an empty path, and the list processing treats the two
// differently.
std::shared_ptr<BroadcastBaseItem> Tile(const QString &navigationUrl)
{
    auto item = std::make_shared<Types::Radio::BroadcastRadioGenreItem>();
    item->set_navigationURL(navigationUrl);
    return item;
}

// The template argument sets the concrete list type, because an answer is told apart by its exact
// type and not by a common base. Only the list part is filled; the single view part stays unset,
// which the button tests rely on.
template<class L = Types::Radio::BroadcastRadioListView>
std::shared_ptr<BroadcastAnswer> ListAnswer(bool isBackEnabled, const QString &basePath = QStringLiteral("/broadcast/"))
{
    auto list = std::make_shared<L>();
    list->set_isBackEnabled(isBackEnabled);
    list->set_basePath(basePath);
    auto answer = std::make_shared<BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(list);
    return answer;
}

// Counterpart of ListAnswer with only the single view part filled, so code that looks for a list
// in it finds none.
std::shared_ptr<BroadcastAnswer> StationAnswer(bool isBackEnabled)
{
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_isBackEnabled(isBackEnabled);
    auto answer = std::make_shared<BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(station);
    return answer;
}

// Calls the static resolver directly, so no fixture, page state or request is involved. The rows
// cover three steps: joining path and base, cutting the address down to its path, and handling the
// query apart from both.
TEST(RadioPathResolution, RelativeAbsoluteQueryAndForeignHosts)
{
    // Two rows traced: against "/broadcast" the last segment has no closing slash, so
    // "genre/jazz/" replaces it and gives "/genre/jazz/". Against "/broadcast/radio/browse/genre/"
    // the ".." of "../country/de/" takes away "genre/" and leaves
    // "/broadcast/radio/browse/country/de/". For "s/?query=a?query=b" only the piece after the
    // last "?query=" survives, so the result ends in "?query=b".
    const struct {
        const char *name;
        const char *navigationUrl;
        const char *basePath;
        const char *expected;
    } rows[] = {
        {"relative appends to the base", "genre/jazz/", "/broadcast/radio/browse/HomeView/",
         "/broadcast/radio/browse/HomeView/genre/jazz/"},
        {"relative replaces the base's last segment", "genre/jazz/", "/broadcast", "/genre/jazz/"},
        {"dot segments are removed", "../country/de/", "/broadcast/radio/browse/genre/", "/broadcast/radio/browse/country/de/"},
        {"a leading slash replaces the base", "/broadcast/radio/station/st-01/", "/broadcast/radio/browse/genre/jazz/",
         "/broadcast/radio/station/st-01/"},
        {"the root", "/", "/broadcast/radio/browse/genre/", "/"},
        {"under the radio home: sent as it is, query and all", "/broadcast/radio/browse/HomeView/x?query=a b",
         "/other/", "/broadcast/radio/browse/HomeView/x?query=a b"},
        {"the query is resolved apart and appended again", "search/?query=jazz", "/broadcast/radio/",
         "/broadcast/radio/search/?query=jazz"},
        {"the last query piece counts", "s/?query=a?query=b", "/broadcast/", "/broadcast/s/?query=b"},
        {"an empty query piece is dropped", "s/?query=", "/broadcast/", "/broadcast/s/"},
        {"another query is not kept", "s/?page=2", "/broadcast/", "/broadcast/s/"},
        {"spaces are escaped in the path", "new wave/", "/broadcast/", "/broadcast/new%20wave/"},
        {"another host keeps only its path", "https://elsewhere.example/broadcast/x/", "/broadcast/", "/broadcast/x/"},
        {"a network-path reference keeps only its path", "//elsewhere.example/y/", "/broadcast/", "/y/"},
        {"an empty base path", "genre/", "", "/genre/"},
    };
    for (const auto &row : rows) {
        // Expected, not asserted, so a failing row is reported by its name and the remaining rows
        // still run.
        EXPECT_EQ(RadioNavigationViewModel::ResolveNavigationPath(QString::fromUtf8(row.navigationUrl),
                                                                  QString::fromUtf8(row.basePath)),
                  QString::fromUtf8(row.expected))
            << row.name;
    }
}

// Adds nothing to the shared fixture; a class of its own gives these tests their own suite name.
class RadioNavigationTest : public NavigationFixture {};

// Shows that the base is state kept between requests: a list answer moves it, and the page a tile
// is pressed on decides whether it is used at all.
TEST_F(RadioNavigationTest, TileIsRequestedAgainstTheLastListsBaseAndFromTheStationPageAgainstHome)
{
    // One answer is queued for three requests, so only the first can move the base. That first
    // request still goes out against the home path, because its answer arrives after its path was
    // built.
    answers.enqueue(ListAnswer(true, QStringLiteral("/broadcast/radio/browse/genre/")));
    ASSERT_TRUE(RunTask(Radio().RadioItemNavigation(Tile(QStringLiteral("jazz/")), QStringLiteral("radio"), FrameName::RADIO, false)));
    ASSERT_TRUE(RunTask(Radio().RadioItemNavigation(Tile(QStringLiteral("rock/")), QStringLiteral("radio"), FrameName::RADIO, false)));
    // Same tile as in the request before, but from the single station page: the genre base is
    // passed over and the path starts from home again.
    ASSERT_TRUE(RunTask(Radio().RadioItemNavigation(Tile(QStringLiteral("rock/")), QStringLiteral("radio"),
                                                    FrameName::SINGLE_RADIO, false)));
    // Asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].path, HOME + QStringLiteral("jazz/"));
    EXPECT_EQ(sent[1].path, QStringLiteral("/broadcast/radio/browse/genre/rock/"));
    EXPECT_EQ(sent[2].path, HOME + QStringLiteral("rock/"));
}

// Covers the two early exits: a tile whose path is null, and an item of the wrong type given to
// the artist command. Both must end with an empty result and without a request.
TEST_F(RadioNavigationTest, ItemsWithoutPathAndNonArtistsSendNothing)
{
    auto noPath = Tile(QString());
    // Two levels are checked here: RunTask's own result has to be there before it may be
    // dereferenced, and the value inside, which the command returned, has to be empty.
    const auto none = RunTask(Radio().RadioItemNavigation(noPath, QStringLiteral("radio"), FrameName::RADIO, true));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    // A plain radio list item is no artist, so the command has to turn it down by its type before
    // any path is looked at.
    const auto notArtist = RunTask(Radio().RadioArtistItemNavigation(std::make_shared<Types::Radio::BroadcastRadioListItem>(),
                                                                     QStringLiteral("radio"), FrameName::RADIO, true));
    ASSERT_TRUE(notArtist);
    EXPECT_FALSE(*notArtist);
    EXPECT_TRUE(sent.isEmpty());
}

// Hands an answer straight to ResponseProcessing, without a request, and follows it into the
// returned parameter and the page state. The second argument is false, so automatic navigation
// plays no part here.
TEST_F(RadioNavigationTest, ListAnswerFillsThePageAndDropsEntriesWithoutPath)
{
    auto answer = ListAnswer(true, QStringLiteral("/broadcast/radio/browse/genre/"));
    // Three entries go in: one with a path, one with a null path and one with an empty path. Only
    // the null one is dropped, so two remain.
    auto entries = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
    entries->append(Tile(QStringLiteral("a/")));
    entries->append(Tile(QString()));
    entries->append(Tile(QStringLiteral("")));
    answer->BroadcastListViewAnswer()->set_Data(entries);

    const auto result = Radio().ResponseProcessing(answer, false, QStringLiteral("radio"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->PageKey, QStringLiteral("Radio"));
    EXPECT_EQ(result->ViewModel, &root);
    // Read back from the answer itself, so the filtering has to show in the list the answer
    // carries and not only in what the page displays.
    EXPECT_EQ(answer->BroadcastListViewAnswer()->Data()->size(), 2) << "null path dropped, empty path kept";
    // This is the base that later tiles of the list are resolved against, so it has to be taken
    // over together with the list.
    EXPECT_EQ(Radio().BroadcastPageState()->BaseRadioPath(), QStringLiteral("/broadcast/radio/browse/genre/"));
    // Compares pointers: the page state has to hold the very list of the answer, not a copy of it.
    EXPECT_EQ(Radio().BroadcastPageState()->InternalListViewData(), answer->BroadcastListViewAnswer());
    EXPECT_EQ(Radio().BroadcastPageState()->LatestBroadcastBreadcrumb()->text(), QStringLiteral("Radio"));
}

// Separates two results of ResponseProcessing: the returned parameter, which names the page, and
// the frame's visits, which tell whether the page was really opened.
TEST_F(RadioNavigationTest, AnswersByExactTypeAndTheirPages)
{
    // a podcast list, or a type derived from a radio list, is none of the radio page's answers
    EXPECT_FALSE(Radio().ResponseProcessing(ListAnswer<Types::Podcast::Podcast::BroadcastPodcastListView>(true), true, {}));
    // An answer with neither part set is refused in the same way as one of a foreign type.
    EXPECT_FALSE(Radio().ResponseProcessing(std::make_shared<BroadcastAnswer>(), true, {}));
    EXPECT_TRUE(frame.visits.isEmpty());

    // automatic navigation: a list only when the radio page is not in front, a station always
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    // The page key comes back even though nothing is opened, so a caller can't tell from the
    // result alone whether a visit took place.
    EXPECT_EQ(Radio().ResponseProcessing(ListAnswer(true), true, {})->PageKey, QStringLiteral("Radio"));
    EXPECT_TRUE(frame.visits.isEmpty());
    // With the station page in front, the station answer is shown on the page that is already
    // open, and the list answer after it now leads to a visit as well.
    ActivePageKeeper::Instance().set_ActivePage(FrameName::SINGLE_RADIO);
    EXPECT_EQ(Radio().ResponseProcessing(StationAnswer(true), true, {})->PageKey, QStringLiteral("Play"));
    EXPECT_EQ(Radio().ResponseProcessing(ListAnswer(true), true, {})->PageKey, QStringLiteral("Radio"));
    // Just two visits from the three accepted answers, in the order of the calls: the station's
    // page first, then the list's. The list processed while the radio page was in front added
    // none.
    EXPECT_EQ(frame.VisitedTypes(), (QStringList{QStringLiteral("page-5"), QStringLiteral("page-3")}));
}

// The same station answer is processed twice with only the origin changed, so the second half
// proves that the answer could have switched the buttons on in the first.
TEST_F(RadioNavigationTest, FooterStationLeavesTheButtonsAsTheyWere)
{
    // Starts from the opposite of what the answer would set; had the buttons been on already,
    // leaving them alone would look the same as setting them.
    Page().SetNavigationButtonsState(false, false);
    ASSERT_TRUE(Radio().ResponseProcessing(StationAnswer(true), false, QStringLiteral("footer")));
    EXPECT_FALSE(Page().IsBackButtonEnabled());
    EXPECT_FALSE(Page().IsHomeButtonEnabled());
    ASSERT_TRUE(Radio().ResponseProcessing(StationAnswer(true), false, QStringLiteral("radio")));
    EXPECT_TRUE(Page().IsBackButtonEnabled());
    EXPECT_TRUE(Page().IsHomeButtonEnabled());
}

// The refresh gets no arguments, so it has to choose its broadcast type from what the last answer
// left on the page; here that is a global search list.
TEST_F(RadioNavigationTest, RefreshOfASearchResultIsAGlobalRadioSearch)
{
    // The list type is what matters here: with the default radio list the page would not hold a
    // search result when the refresh comes.
    answers.enqueue(ListAnswer<Types::GlobalSearch::GlobalSearchListView>(true));
    ASSERT_TRUE(RunTask(Radio().RadioSearch(QStringLiteral("6a617a7a"))));
    ASSERT_TRUE(RunTask(Radio().RefreshRadioPage()));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].commandType, QStringLiteral("search"));
    // Parameters are a pointer that may be empty, as a request can be described by its command
    // type alone, so it is asserted before use.
    ASSERT_TRUE(sent[1].parameters);
    EXPECT_EQ(sent[1].parameters->RequestType(), RequestType::REFRESH);
    EXPECT_EQ(sent[1].parameters->BroadcastType(), BroadcastType::GLOBAL_RADIO_SEARCH);
}

// Exercises both overloads of SetNavigationButtonsState: the one with two flags puts the buttons
// into a known state, the one taking an answer is under test.
TEST_F(RadioNavigationTest, ButtonStateFromAnAnswer)
{
    // For a list, the back button follows isBackEnabled, while home depends on the device family
    // too: at the top it goes off on desktop and console but stays on for the phone. For a single
    // view, home is on whether or not back is.
    const struct {
        const char *name;
        DeviceFamily family;
        std::shared_ptr<BroadcastAnswer> answer;
        bool back;
        bool home;
    } rows[] = {
        {"no answer", DeviceFamily::DESKTOP, nullptr, false, true},
        {"single view with back", DeviceFamily::DESKTOP, StationAnswer(true), true, true},
        {"single view without back", DeviceFamily::DESKTOP, StationAnswer(false), false, true},
        {"list at the top, desktop", DeviceFamily::DESKTOP, ListAnswer(false), false, false},
        {"list below the top, desktop", DeviceFamily::DESKTOP, ListAnswer(true), true, true},
        {"list at the top, phone", DeviceFamily::MOBILE, ListAnswer(false), false, true},
        {"list at the top, console", DeviceFamily::XBOX, ListAnswer(false), false, false},
    };
    for (const auto &row : rows) {
        // The family is a static setting, not part of the view model, so a row sets its own before
        // the buttons are worked out.
        LocalSettings::SetDeviceFamily(row.family);
        // Both buttons are first set to the opposite of the expected state, so a call that changes
        // nothing fails. "List at the top, phone" expects back off and home on, and so starts with
        // back on and home off.
        Page().SetNavigationButtonsState(!row.back, !row.home);
        Page().SetNavigationButtonsState(row.answer);
        EXPECT_EQ(Page().IsBackButtonEnabled(), row.back) << row.name;
        EXPECT_EQ(Page().IsHomeButtonEnabled(), row.home) << row.name;
    }

    // both parts: the single view decides; neither: the buttons stay
    auto both = StationAnswer(false);
    both->set_BroadcastListViewAnswer(ListAnswer(true)->BroadcastListViewAnswer());
    Page().SetNavigationButtonsState(both);
    EXPECT_FALSE(Page().IsBackButtonEnabled());
    // Back on with home off is a pair that none of the rows above produces, so finding it
    // unchanged shows that the empty answer was ignored, not evaluated to a default.
    Page().SetNavigationButtonsState(true, false);
    Page().SetNavigationButtonsState(std::make_shared<BroadcastAnswer>());
    EXPECT_TRUE(Page().IsBackButtonEnabled());
    EXPECT_FALSE(Page().IsHomeButtonEnabled());
}

// Checks how the page, the action number and an optional resource are turned into request
// parameters. Actions 0 and 1 are opposites, such as pin and unpin.
TEST_F(RadioNavigationTest, PinFavourAndBanRequests)
{
    // The parameters of the request the command sent; a blank record when it sent none.
    qsizetype seen = 0;
    // Compares the size of the sent list with the one noted after the previous command. Without
    // that, a command that sends nothing would be credited with the parameters of the one before.
    // If a command sent several requests, the last one counts.
    const auto request = [&](QCoro::Task<> task) {
        EXPECT_TRUE(RunTask(std::move(task)));
        const bool sentOne = sent.size() > seen;
        seen = sent.size();
        return sentOne ? sent.last().parameters : std::make_shared<Types::Requests::CommonParameters>();
    };
    EXPECT_EQ(request(Page().PinUnpinExecute(FrameName::RADIO, 0, -1, false))->RequestType(), RequestType::PIN_TO_HOME_ALL_PAGE);
    EXPECT_EQ(request(Page().PinUnpinExecute(FrameName::RADIO, 1, 7, false))->RequestType(), RequestType::UNPIN_FROM_HOME);
    // Action 2 is neither pin nor unpin and must not fall through to one of them.
    EXPECT_EQ(request(Page().PinUnpinExecute(FrameName::RADIO, 2, 7, false))->RequestType(), RequestType::UNKNOWN);
    // The resource is left empty, so it is derived from the page: PODCAST gives "podcast".
    const auto favour = request(Page().FavorUnfavorExecute(FrameName::PODCAST, 0, 12, false, {}));
    EXPECT_EQ(favour->RequestType(), RequestType::FAVOR);
    // Qt treats a null and an empty string as equal in comparisons, so this passes for both.
    EXPECT_EQ(favour->NewState(), QString());
    EXPECT_EQ(favour->ItemId(), QStringLiteral("12"));
    EXPECT_EQ(favour->Resource(), QStringLiteral("podcast"));
    // A resource that is given wins over the page: the page is RADIO, yet "suggestion" is sent.
    const auto unfavour = request(Page().FavorUnfavorExecute(FrameName::RADIO, 1, 12, false, QStringLiteral("suggestion")));
    EXPECT_EQ(unfavour->RequestType(), RequestType::UNFAVOR);
    EXPECT_EQ(unfavour->NewState(), QStringLiteral("active"));
    EXPECT_EQ(unfavour->Resource(), QStringLiteral("suggestion"));
    EXPECT_EQ(request(Page().BanUnbanExecute(FrameName::SINGLE_RADIO, 0, 3, false, {}))->RequestType(), RequestType::BAN_STATION);
}

// After a favour the server reports the change back, and the page has already refreshed itself.
// The counts trace it: 1 after the favour, still 1 after the first event call, 3 after the second
// with its two entries, 4 after a single event following a suggestion favour.
TEST_F(RadioNavigationTest, FavourOnTheRadioPageSwallowsOneServerRefresh)
{
    // Needed for the whole count: radio events are served only while a radio page is in front, as
    // the last step shows.
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    auto event = std::make_shared<Types::Xmpp::XmppRefresh::XmppRefreshBaseItemEvent>();
    event->set_resource(QStringLiteral("radio"));
    // Two entries in one call, to show that swallowing covers the call as a whole; were it counted
    // by entry, the second would already refresh.
    const Shared::ViewModel::PageNavigationViewModel::RefreshEvents events{event, event};
    // Counts over everything sent so far, so the expected values are running totals. The pointer
    // is tested first because a request may come without parameters.
    const auto refreshes = [&] {
        qsizetype count = 0;
        for (const auto &request : sent)
            count += request.parameters && request.parameters->RequestType() == RequestType::REFRESH;
        return count;
    };

    ASSERT_TRUE(RunTask(Page().FavorUnfavorExecute(FrameName::RADIO, 0, 5, true, {})));
    EXPECT_EQ(refreshes(), 1) << "the favour's own refresh";
    ASSERT_TRUE(RunTask(Page().RefreshFromXmppEvent(events)));
    EXPECT_EQ(refreshes(), 1) << "the echo is swallowed, all its entries";
    ASSERT_TRUE(RunTask(Page().RefreshFromXmppEvent(events)));
    EXPECT_EQ(refreshes(), 3) << "the next one is served";

    // The fourth argument is false now, so this favour brings no refresh of its own; the one added
    // below comes from the event alone.
    ASSERT_TRUE(RunTask(Page().FavorUnfavorExecute(FrameName::RADIO, 0, 5, false, QStringLiteral("suggestion"))));
    ASSERT_TRUE(RunTask(Page().RefreshFromXmppEvent({event})));
    EXPECT_EQ(refreshes(), 4) << "a suggestion favour blocks nothing";
    ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    ASSERT_TRUE(RunTask(Page().RefreshFromXmppEvent({event})));
    EXPECT_EQ(refreshes(), 4) << "radio events refresh the radio pages only";
}

// A table over resource and page in front. An event has two separate effects, a request and an
// update of the controllers' states, and both are compared because one can occur without the
// other.
TEST_F(RadioNavigationTest, AServerRefreshServesThePageInFrontThatItsResourceNames)
{
    QList<FrameName> statesShown;
    Shared::ViewModel::NavigationLinks links;
    // Records the page it is called for. This makes an update visible that sends no request, as
    // for a radio event on the RECORD page.
    links.UpdatePageContentFromHistoryList = [&statesShown](FrameName page) { statesShown << page; };
    Activate(std::move(links));
    // a common request by its type, a directory request by its command
    const auto requests = [this] {
        QStringList kinds;
        for (const auto &request : sent)
            kinds << (request.parameters ? QString::number(static_cast<int>(request.parameters->RequestType()))
                                         : request.commandType);
        return kinds;
    };
    // The enum value as text, because the compared list mixes request types with command names.
    const QString refresh = QString::number(static_cast<int>(RequestType::REFRESH));
    // Three outcomes: the resource fits the page and both effects occur; a radio event on the
    // RECORD page updates the states only; a resource that does not belong to the page, or an
    // empty one, does nothing.
    const struct {
        const char *resource;
        FrameName page;
        QStringList requests;
        QList<FrameName> states;  // the pages the controllers' states were put into
    } rows[] = {
        {"radio", FrameName::RADIO, {refresh}, {FrameName::RADIO}},
        {"radio", FrameName::SINGLE_RADIO, {refresh}, {FrameName::SINGLE_RADIO}},
        {"radio", FrameName::RECORD, {}, {FrameName::RECORD}},
        {"dashboard", FrameName::DASHBOARD, {QStringLiteral("dashboard")}, {FrameName::DASHBOARD}},
        {"dashboard", FrameName::RADIO, {}, {}},
        {"radio", FrameName::DASHBOARD, {}, {}},
        {"podcast", FrameName::DASHBOARD, {}, {}},
        {"", FrameName::DASHBOARD, {}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.resource) + " on page " + std::to_string(static_cast<int>(row.page)));
        ActivePageKeeper::Instance().set_ActivePage(row.page);
        // A row that sends no request leaves its queued answer behind, so the queue is emptied
        // before the next row adds its own.
        answers.clear();
        answers.enqueue(ListAnswer(true));
        sent.clear();
        statesShown.clear();
        auto event = std::make_shared<Types::Xmpp::XmppRefresh::XmppRefreshBaseItemEvent>();
        event->set_resource(QLatin1String(row.resource));

        ASSERT_TRUE(RunTask(Page().RefreshFromXmppEvent({event})));
        EXPECT_EQ(requests(), row.requests);
        EXPECT_EQ(statesShown, row.states);
    }
}

// SpawnViewExecute gets the same arguments three times, so the page key can only come from the
// type of the answer, and a missing answer has to give no value.
TEST_F(RadioNavigationTest, SpawnViewByAnswerType)
{
    auto episode = std::make_shared<BroadcastAnswer>();
    episode->set_BroadcastSingleViewAnswer(std::make_shared<Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView>());
    // Answers are taken in the order they are queued: episode, then station. The third call finds
    // the queue empty.
    answers.enqueue(episode);
    answers.enqueue(StationAnswer(true));
    EXPECT_EQ(RunTask(Page().SpawnViewExecute(QStringLiteral("footer"), QStringLiteral("radio")))->value().PageKey,
              QStringLiteral("Episode"));
    EXPECT_EQ(RunTask(Page().SpawnViewExecute(QStringLiteral("footer"), QStringLiteral("radio")))->value().PageKey,
              QStringLiteral("Play"));
    // The arrow goes through RunTask's result to the optional the command returned; the task
    // itself still has to finish, only its value is missing.
    EXPECT_FALSE(RunTask(Page().SpawnViewExecute(QStringLiteral("footer"), QStringLiteral("radio")))->has_value());
    EXPECT_TRUE(frame.visits.isEmpty()) << "the caller shows the page";
}

} // namespace
} // namespace Wavoret::Testing
