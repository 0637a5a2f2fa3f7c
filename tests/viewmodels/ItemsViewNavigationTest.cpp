// List input: a tap waits the double-tap interval and then navigates, a double tap meanwhile plays
// instead, input while another handler runs is ignored, the action lock is free after every exit,
// and the context menu on holding and right taps.

#include "NavigationFixture.h"

#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::ActionLocker;
using Common::FrameName;
using Input = Shared::ViewModel::ItemsViewNavigationViewModel::ItemInput;

// Uses the single-view slot of the answer; a station opened with it leads to a page, where a radio
// list may stay on the current one.
std::shared_ptr<Types::Base::BroadcastAnswer> StationAnswer()
{
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>());
    return answer;
}

class ItemsViewNavigationTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        Shared::ViewModel::NavigationLinks links;
        // Records the item instead of playing it, so that a test can tell a double tap that plays
        // from a tap that navigates.
        links.PlayRadioItem = [this](std::shared_ptr<Types::Base::BroadcastBaseItem> item) -> QCoro::Task<> {
            played.append(item);
            co_return;
        };
        Activate(links);
        // The interval has to be long enough for a test to act while a tap is waiting, and short
        // enough not to slow the rows down.
        Items().SetTimeoutForDoubleTapped(40ms);
        station->set_navigationURL(QStringLiteral("/broadcast/radio/station/st-01/"));
    }

    std::shared_ptr<Types::Radio::BroadcastRadioListItem> station = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    QList<std::shared_ptr<Types::Base::BroadcastBaseItem>> played;
};

TEST_F(ItemsViewNavigationTest, TapCases)
{
    // Of the tags tried here only the play area's stops a tap. "Logo" lets it through, although
    // ItemClick ignores an item with that same tag.
    const struct {
        const char *name;
        bool doubleTapMeanwhile;
        bool lockedMeanwhile;
        const char *tag;
        bool requested;
    } rows[] = {
        {"single tap", false, false, "", true},
        {"double tap within the interval", true, false, "", false},
        {"another handler holds the lock", false, true, "", false},
        {"tap on the play area", false, false, "PlayPauseButtonArea", false},
        {"tap on another tagged element", false, false, "Logo", true},
    };
    for (const auto &row : rows) {
        sent.clear();
        played.clear();
        frame.visits.clear();
        answers.enqueue(StationAnswer());
        // A QCoro task starts running when it is called, so the tap is already waiting out its
        // interval when this line returns. What follows happens inside that wait.
        auto tap = Items().Tapped({station, QString::fromLatin1(row.tag), {}}, FrameName::RADIO);
        EXPECT_TRUE(sent.isEmpty()) << row.name << ": nothing before the interval";
        if (row.doubleTapMeanwhile)
            RunTask(Items().DoubleTapped({station, {}, {}}, FrameName::RADIO));
        // Nothing in the test gives this lock back, so the check for a free lock at the end of the
        // row depends on the tap's own exit.
        if (row.lockedMeanwhile)
            ActionLocker::Instance().LockActions();
        const auto navigated = RunTask(std::move(tap));
        ASSERT_TRUE(navigated) << row.name;
        // The result is false in every row, also when a page was opened, so it says nothing about
        // whether the tap navigated; the visits do.
        EXPECT_FALSE(*navigated) << row.name;
        EXPECT_EQ(!sent.isEmpty(), row.requested) << row.name;
        EXPECT_EQ(frame.visits.size(), row.requested ? 1 : 0) << row.name << ": a station opens its page";
        EXPECT_EQ(played.size(), row.doubleTapMeanwhile ? 1 : 0) << row.name;
        EXPECT_FALSE(ActionLocker::Instance().ActionsAreLocked()) << row.name << ": released on every exit";
        // Rows without a request leave their station answer in the queue, where the next row would
        // find it.
        answers.clear();
    }
}

TEST_F(ItemsViewNavigationTest, ClickWithAnyTagAndWithoutItemIsIgnored)
{
    // value() throws if the task gave no result, so a click that hangs fails the test instead of
    // passing as ignored.
    EXPECT_FALSE(RunTask(Items().ItemClick({station, QStringLiteral("Logo"), {}}, FrameName::RADIO)).value());
    EXPECT_FALSE(RunTask(Items().ItemClick({nullptr, {}, {}}, FrameName::RADIO)).value());
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ItemsViewNavigationTest, InputWhileANavigationRunsIsIgnoredAndTheLockIsFreeAfter)
{
    bool release = false;
    Shared::ViewModel::NavigationLinks links;
    // a request that hangs until released
    links.SendItemRequest = [&](QString path, QString, QString, QString, int) -> QCoro::Task<Answer> {
        sent.append({path, {}, {}, nullptr, {}});
        while (!release)
            co_await QCoro::sleepFor(5ms);
        co_return StationAnswer();
    };
    root.NavigationController()->SetLinks(links);
    // The controller is activated again after the links are set, so that the new request link is
    // in place before the first input.
    root.NavigationController()->ActivateModule(root);
    Items().SetTimeoutForDoubleTapped(0ms);

    // Runs at once as far as the hanging request, which is why sent can be checked on the next
    // line without waiting.
    auto first = Items().SelectionChanged({station, {}, {}}, FrameName::RADIO);
    ASSERT_EQ(sent.size(), 1);
    // The second input comes back while the first is still hanging. It must neither send a request
    // nor leave the lock held.
    EXPECT_FALSE(RunTask(Items().SelectionChanged({station, {}, {}}, FrameName::RADIO)).value());
    EXPECT_EQ(sent.size(), 1) << "ignored while the first runs";
    EXPECT_FALSE(ActionLocker::Instance().ActionsAreLocked()) << "the ignored input released the lock";
    // The request looks at the flag every 5 ms, so it ends soon after the event loop runs again
    // inside RunTask.
    release = true;
    EXPECT_FALSE(RunTask(std::move(first)).value());
    // One visit in all: the first navigation completes even though the ignored input released the
    // lock in the meantime.
    EXPECT_EQ(frame.visits.size(), 1);
}

TEST_F(ItemsViewNavigationTest, RadioListOnTheNarrowestLayoutStaysOnThePage)
{
    Shared::ViewModel::NavigationLinks links;
    auto range = Common::SizeRanges::EQUAL_OR_MORE_THEN_0;
    // Refers to the local variable, so changing range further down changes the layout without
    // another activation.
    links.Ranges = [&] { return range; };
    Activate(links);
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(std::make_shared<Types::Radio::BroadcastRadioListView>());
    const Shared::ViewModel::NavigationTriple list{&root, answer, QStringLiteral("Radio")};
    // True means the list is dealt with on the current page and the caller has nothing to open.
    // From the 720 layout on, the same triple gives false.
    EXPECT_TRUE(Items().NavigationParametersProcessing(list, FrameName::RADIO));
    range = Common::SizeRanges::EQUAL_OR_MORE_THEN_720;
    EXPECT_FALSE(Items().NavigationParametersProcessing(list, FrameName::RADIO));
    EXPECT_FALSE(Items().NavigationParametersProcessing(Shared::ViewModel::NavigationTriple{&root, nullptr, QStringLiteral("Dashboard")},
                                                        FrameName::DASHBOARD));
    // The method only decides; none of the three calls may open a page itself.
    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(ItemsViewNavigationTest, ADashboardTileOpensThePageTheDashboardNames)
{
    auto recordings = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    // Group ID -1 marks the tile as local, so its URL is read as a name. The dashboard turns
    // local_recordings into the key RecordPage, and the frame navigator turns that into the RECORD
    // page, all without a request.
    recordings->set_groupID(-1);
    recordings->set_navigationURL(QStringLiteral("local_recordings"));
    EXPECT_FALSE(RunTask(Items().ItemClick({recordings, {}, {}}, FrameName::DASHBOARD)).value());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(frame.VisitedTypes(), QStringList{QStringLiteral("page-%1").arg(static_cast<int>(FrameName::RECORD))});
}

TEST_F(ItemsViewNavigationTest, HoldingAlternatesAndRightTapNeedsAPress)
{
    QSignalSpy menus(&Items(), &Shared::ViewModel::ItemsViewNavigationViewModel::OnContextMenuRequested);
    const Input input{station, {}, {10, 20}};
    // Both calls return true, so the result does not show which of them asked for the menu; only
    // the signal count does.
    EXPECT_TRUE(Items().Holding(input, FrameName::RADIO));
    EXPECT_TRUE(Items().Holding(input, FrameName::RADIO));
    EXPECT_EQ(menus.size(), 1) << "every other holding report";
    EXPECT_FALSE(Items().RightTapped(input, FrameName::RADIO));
    // A press allows one right tap. The first one uses it up, so the next is refused until the
    // pointer is pressed again. The signal count becomes 2: one from holding, one from this press.
    Items().PointerPressed();
    EXPECT_TRUE(Items().RightTapped(input, FrameName::RADIO));
    EXPECT_FALSE(Items().RightTapped(input, FrameName::RADIO));
    EXPECT_EQ(menus.size(), 2) << "once per press";
    EXPECT_FALSE(ActionLocker::Instance().ActionsAreLocked());
}

TEST_F(ItemsViewNavigationTest, DoubleTapOnAGenrePlaysNothing)
{
    // A genre is a group of stations and not something to play, so the double tap must not reach
    // the play link.
    RunTask(Items().DoubleTapped({std::make_shared<Types::Radio::BroadcastRadioGenreItem>(), {}, {}}, FrameName::RADIO));
    EXPECT_TRUE(played.isEmpty());
}

} // namespace
} // namespace Wavoret::Testing
