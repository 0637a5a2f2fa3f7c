// The search module: the two forms a query is sent in, the typing delay and the usefulness rule, the
// setters' notifications, the progress flag, and the page in front choosing where the query goes.

#include "NavigationFixture.h"

#include "modules/search/GlobalSearchControllerModule.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::Modules::Search::GlobalSearchControllerModule;

// The tests derive their deadlines from this one value: Settle waits four delays, 360 ms, and the
// restart test looks at 60, 120 and 135 ms. A change here moves them all together.
constexpr auto DELAY = 90ms;
// Kept well under the slow answer of the progress test, which comes after six of these, 240 ms, so
// the flag has time to rise before the answer lowers it.
constexpr auto PROGRESS = 40ms;

// Gives each test a search module with short intervals and the radio page in front. Requests are
// then read from sent, and a test either waits for one to appear or calls Settle to show that none
// comes.
class GlobalSearchTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because root, which the next lines work on, belongs to it.
        NavigationFixture::SetUp();
        Search().SetIntervals(DELAY, PROGRESS);
        Search().ActivateModule(root);
        // The page keeper is one shared instance, so a page set by an earlier test would still be
        // in front here. RADIO is a page whose searches are sent, which the tests that wait for a
        // request depend on.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    }

    // Returns a reference through the pointer that root holds, so the module must exist before the
    // first call.
    GlobalSearchControllerModule &Search() { return *root.SearchController(); }

    // Long enough for any delay the test set to have passed.
    static void Settle() { WaitUntil([] { return false; }, DELAY * 4); }
};

// The hex form keeps the case of the query and the text form does not: "Rock" starts with %52, the
// capital R, yet its text is "rock". Letters are escaped like all other bytes, and a character of
// two bytes gives two escapes, as \xC3\xA9 gives %C3%A9.
TEST(SearchQueryForms, EveryUtf8ByteInUpperCaseHexAndTheTextInLowerCase)
{
    // The tab shows that a byte below 0x10 keeps its leading zero, %09.
    const struct {
        const char *query;
        const char *hex;
        const char *text;
    } rows[] = {
        {"abc", "%61%62%63", "abc"},
        {"Rock", "%52%6F%63%6B", "rock"},
        {"\xC3\xA9", "%C3%A9", "\xC3\xA9"},
        {"\t", "%09", "\t"},
        {"AC/DC & co", "%41%43%2F%44%43%20%26%20%63%6F", "ac/dc & co"},
    };
    for (const auto &row : rows) {
        const QString query = QString::fromUtf8(row.query);
        EXPECT_EQ(GlobalSearchControllerModule::HexQuery(query), QString::fromUtf8(row.hex)) << row.query;
        EXPECT_EQ(GlobalSearchControllerModule::TextQuery(query), QString::fromUtf8(row.text)) << row.query;
    }
}

TEST_F(GlobalSearchTest, TwoCharactersAreNeverSentAndAThirdSendsOneSearch)
{
    Search().SetSearchQuery(QStringLiteral("ro"));
    EXPECT_FALSE(Search().IsSearchQueryUseful());
    // Waits four delays, so an empty list means that no search was scheduled, not that one is
    // still pending.
    Settle();
    EXPECT_TRUE(sent.isEmpty());

    Search().SetSearchQuery(QStringLiteral("roc"));
    EXPECT_TRUE(Search().IsSearchQueryUseful());
    EXPECT_TRUE(sent.isEmpty()) << "not before the delay";
    ASSERT_TRUE(WaitUntil([&] { return !sent.isEmpty(); }));
    // The wait above ends at the first request. A second one sent by mistake would come later, and
    // this gives it time to show up in the count.
    Settle();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].path, QStringLiteral("%72%6F%63"));
}

// Times a second change against the first one's delay. On the clock the first delay would end at
// 90 ms; with the second change at about 60 ms, the restarted one ends at about 150 ms, so a look
// at 120 ms tells the two apart.
TEST_F(GlobalSearchTest, TypingRestartsTheDelay)
{
    // The second change comes after more than half the delay; a busy machine that starves the loop
    // past the whole delay proves nothing, and the round is tried again.
    for (int round = 0; round < 3; ++round) {
        // Clears what a starved round left behind. The text is emptied through the spy setter,
        // which does not search; without that, "roc" or "rock" could equal the old text, and an
        // equal text raises nothing.
        Search().StopSearch();
        sent.clear();
        Search().SetSpySearchQuery(QString());
        QElapsedTimer clock;
        Search().SetSearchQuery(QStringLiteral("roc"));
        clock.start();
        WaitUntil([&] { return clock.elapsed() >= DELAY.count() * 2 / 3; });
        Search().SetSearchQuery(QStringLiteral("rock"));
        // Past 90 ms, or with a request already out, the first delay may have ended before the
        // second change, so the round shows nothing either way.
        if (clock.elapsed() >= DELAY.count() || !sent.isEmpty())
            continue;
        WaitUntil([&] { return clock.elapsed() >= DELAY.count() * 4 / 3; });
        // restarted, the delay cannot end before 5/3 of it (less 5 % for a coarse timer)
        const bool starved = clock.elapsed() >= DELAY.count() * 3 / 2;
        // From 135 ms on, the look comes too near the restarted end, about 150 ms, for an early
        // request to be told from a proper one.
        if (!starved) {
            EXPECT_TRUE(sent.isEmpty()) << "the first change's delay was restarted";
        }
        // Checked in starved rounds too: however late the loop runs, the two changes end in one
        // search, for the later text.
        ASSERT_TRUE(WaitUntil([&] { return !sent.isEmpty(); }));
        Settle();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].path, GlobalSearchControllerModule::HexQuery(QStringLiteral("rock")));
        if (!starved)
            return;
    }
    // Skips instead of passing, since no round got as far as proving the restart.
    GTEST_SKIP() << "the event loop was starved in every round";
}

TEST_F(GlobalSearchTest, SettersRaiseAsTheyShouldAndOnlyTheSetterSearches)
{
    // Two signals are watched because the setter raises both: one of its own, and a general one
    // that carries the property's name.
    QSignalSpy changed(&Search(), &GlobalSearchControllerModule::SearchQueryChanged);
    QSignalSpy named(&Search(), &GlobalSearchControllerModule::PropertyChanged);

    Search().SetSearchQuery(QStringLiteral("rock"));
    Search().SetSearchQuery(QStringLiteral("rock"));
    EXPECT_EQ(changed.size(), 1) << "an equal text raises nothing";
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0][0].toString(), QStringLiteral("SearchQuery"));
    // Lets the setter's own search go out before the list is cleared, so that a request found
    // later could only come from the spy or from Clear.
    ASSERT_TRUE(WaitUntil([&] { return !sent.isEmpty(); }));

    sent.clear();
    Search().SetSpySearchQuery(QStringLiteral("jazz"));
    Search().SetSpySearchQuery(QStringLiteral("jazz"));
    // One from the two equal sets above, plus two from the spy, makes three.
    EXPECT_EQ(changed.size(), 3) << "the spy raises on every set";
    EXPECT_EQ(Search().SearchQuery(), QStringLiteral("jazz"));
    EXPECT_TRUE(Search().IsSearchQueryUseful());
    Search().Clear();
    EXPECT_EQ(Search().SearchQuery(), QString());
    Settle();
    EXPECT_TRUE(sent.isEmpty()) << "the spy and clearing never search";
}

TEST_F(GlobalSearchTest, StartSearchIsIgnoredWhileASearchRuns)
{
    // Set by hand in place of a running search, so the typing delay ends while the flag is on.
    Search().set_InProgress(true);
    Search().SetSearchQuery(QStringLiteral("rock"));
    Settle();
    EXPECT_TRUE(sent.isEmpty());
    Search().set_InProgress(false);
    // The text "rock" is still in place, so this call needs no new typing to have something to
    // send.
    Search().StartSearch();
    ASSERT_TRUE(WaitUntil([&] { return !sent.isEmpty(); }));
}

TEST_F(GlobalSearchTest, ProgressShowsOnlyForASearchStillRunningAfterItsDelay)
{
    // An answer at once lowers the flag without its ever having been raised, so one change is
    // seen. An answer after 240 ms lets the 40 ms progress delay end first, so true comes before
    // false.
    const struct {
        const char *name;
        std::chrono::milliseconds answerDelay;
        QList<bool> raised;
    } rows[] = {
        {"an answer at once", 0ms, {false}},
        {"an answer after many progress delays", PROGRESS * 6, {true, false}},
    };
    // The spy sets the text without starting the typing delay, so MakeSearch below is the only
    // source of searches.
    Search().SetSpySearchQuery(QStringLiteral("rock"));
    for (const auto &row : rows) {
        answerDelay = row.answerDelay;
        QList<bool> raised;
        const auto connection = QObject::connect(&Search(), &GlobalSearchControllerModule::InProgressChanged,
                                                 [&] { raised << Search().InProgress(); });
        ASSERT_TRUE(RunTask(Search().MakeSearch())) << row.name;
        // The lambda holds a reference to this round's list, so it must be cut off before the list
        // goes out of scope.
        QObject::disconnect(connection);
        EXPECT_EQ(raised, row.raised) << row.name;
        // Waits 360 ms, nine progress delays, so a timer left running would have raised the flag
        // again by the check.
        Settle();
        EXPECT_FALSE(Search().InProgress()) << row.name << ": the progress timer was stopped";
    }
}

TEST_F(GlobalSearchTest, ThePageInFrontChoosesTheSearch)
{
    // A null command marks a page from which nothing is sent.
    const struct {
        FrameName page;
        const char *command;
        const char *broadcastType;
        const char *resource;
    } rows[] = {
        {FrameName::DASHBOARD, "search", "global", "dashboard"},
        {FrameName::RADIO, "search", "radio", "radio"},
        {FrameName::SINGLE_RADIO, "search", "radio", "radio"},
        {FrameName::PODCAST, nullptr, nullptr, nullptr},
        {FrameName::EPISODE, nullptr, nullptr, nullptr},
        {FrameName::RECORD, nullptr, nullptr, nullptr},
        {FrameName::NONE, nullptr, nullptr, nullptr},
    };
    Search().SetSpySearchQuery(QStringLiteral("Rock"));
    for (const auto &row : rows) {
        const int page = static_cast<int>(row.page);
        sent.clear();
        ActivePageKeeper::Instance().set_ActivePage(row.page);
        QSignalSpy done(&Search(), &GlobalSearchControllerModule::InProgressChanged);
        ASSERT_TRUE(RunTask(Search().MakeSearch())) << page;
        // The count holds for the pages that send nothing as well, so a caller can wait for this
        // signal whatever page is in front.
        EXPECT_EQ(done.size(), 1) << page << ": every search ends with the flag off";
        if (row.command == nullptr) {
            EXPECT_TRUE(sent.isEmpty()) << page;
            continue;
        }
        // Only the first request is checked, and further ones are allowed.
        ASSERT_FALSE(sent.isEmpty()) << page;
        EXPECT_EQ(sent[0].path, QStringLiteral("%52%6F%63%6B")) << page;
        EXPECT_EQ(sent[0].commandType, QLatin1String(row.command)) << page;
        EXPECT_EQ(sent[0].broadcastType, QLatin1String(row.broadcastType)) << page;
        EXPECT_EQ(sent[0].resourceType, QLatin1String(row.resource)) << page;
    }
}

} // namespace
} // namespace Wavoret::Testing
