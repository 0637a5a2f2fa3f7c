// The message pane: a shown message stays for the minimum time while the event loop goes on, a
// later hide or one without a show is immediate, a message shown during a hide's wait stays, and
// the pane's size after a hide.

#include "TaskRunner.h"

#include "viewmodels/MessageShowingViewModel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Shared::ViewModel::MessageShowingViewModel;

// Long enough to tell a waiting hide from an immediate one, and it leaves room for a second
// message after a third of it, at 100 ms.
constexpr std::chrono::milliseconds MINIMUM{300};

// IsUiBlocked is left out, because a message can be shown without blocking input.
bool Shown(const MessageShowingViewModel &pane)
{
    return pane.GridVisibility() && pane.RingVisibility() && pane.RingActive() && !pane.Message().isEmpty();
}

// Includes a pane size of zero, so a newly made pane, which has the default size, does not count
// as hidden in this sense.
bool Hidden(const MessageShowingViewModel &pane)
{
    return !pane.GridVisibility() && !pane.RingVisibility() && !pane.RingActive() && pane.Message().isEmpty() &&
           !pane.IsUiBlocked() && pane.MessagePaneWidth() == 0 && pane.MessagePaneHeight() == 0;
}

TEST(MessageShowingViewModel, StartsHiddenWithTheDefaultPaneSize)
{
    const MessageShowingViewModel pane;
    EXPECT_FALSE(pane.GridVisibility() || pane.RingVisibility() || pane.RingActive() || pane.IsUiBlocked());
    EXPECT_TRUE(pane.IsHamburgerMenuEnabled());
    EXPECT_FALSE(pane.IsPaneMenuClosed());
    EXPECT_EQ(pane.MessagePaneWidth(), MessageShowingViewModel::DEFAULT_WIDTH);
    EXPECT_EQ(pane.MessagePaneHeight(), MessageShowingViewModel::DEFAULT_HEIGHT);
}

TEST(MessageShowingViewModel, AHideRightAfterTheShowWaitsWhileOtherEventsRun)
{
    MessageShowingViewModel pane(MINIMUM);
    // Two changes are expected in all: blocked by the show and released by the hide, with none in
    // between during the wait.
    QSignalSpy blocking(&pane, &MessageShowingViewModel::IsUiBlockedChanged);
    pane.ShowMessageProgress(QStringLiteral("loading"), true);
    EXPECT_TRUE(Shown(pane));
    EXPECT_TRUE(pane.IsUiBlocked());
    QElapsedTimer sinceShow;
    sinceShow.start();

    bool otherEventRan = false;
    bool shownDuringOtherEvent = false;
    // A zero timer fires only once the event loop gets control, so its running while the pane is
    // still shown proves that the wait does not block the loop.
    QTimer::singleShot(0, [&] {
        otherEventRan = true;
        shownDuringOtherEvent = Shown(pane);
    });
    auto hide = pane.HideMessageProgress();
    EXPECT_FALSE(hide.isReady());
    EXPECT_TRUE(Shown(pane));

    ASSERT_TRUE(RunTask(std::move(hide)));
    EXPECT_GE(sinceShow.elapsed(), MINIMUM.count());
    EXPECT_TRUE(otherEventRan);
    EXPECT_TRUE(shownDuringOtherEvent);
    EXPECT_TRUE(Hidden(pane));
    // a binding that blocks input follows the pane both ways
    EXPECT_EQ(blocking.count(), 2);
}

// Both hides have to be ready on return: the first has no message to keep up, the second comes
// when the 300 ms are already over.
TEST(MessageShowingViewModel, AHideWithoutAShowOrAfterTheMinimumIsImmediate)
{
    MessageShowingViewModel fresh(MINIMUM);
    auto first = fresh.HideMessageProgress();
    EXPECT_TRUE(first.isReady());
    EXPECT_TRUE(Hidden(fresh));

    MessageShowingViewModel pane(MINIMUM);
    pane.ShowMessageProgress(QStringLiteral("loading"), false);
    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(WaitUntil([&] { return shown.elapsed() > MINIMUM.count(); }));
    auto late = pane.HideMessageProgress();
    EXPECT_TRUE(late.isReady());
    EXPECT_TRUE(Hidden(pane));
}

// The second message appears about 100 ms into the first hide's wait. That hide must then finish
// without clearing it, and the second message gets its own full minimum, counted from its own
// show.
TEST(MessageShowingViewModel, AMessageShownDuringAHidesWaitStaysUntilItsOwnHide)
{
    MessageShowingViewModel pane(MINIMUM);
    pane.ShowMessageProgress(QStringLiteral("first"), true);
    auto firstHide = pane.HideMessageProgress();
    QElapsedTimer sinceSecond;
    // Captures locals by reference, which is sound because the timer fires inside the RunTask
    // below, while they still exist.
    QTimer::singleShot(MINIMUM / 3, [&] {
        pane.ShowMessageProgress(QStringLiteral("second"), true);
        sinceSecond.start();
    });

    ASSERT_TRUE(RunTask(std::move(firstHide)));
    EXPECT_TRUE(Shown(pane));
    EXPECT_EQ(pane.Message(), "second");
    EXPECT_TRUE(pane.IsUiBlocked());

    ASSERT_TRUE(RunTask(pane.HideMessageProgress()));
    EXPECT_GE(sinceSecond.elapsed(), MINIMUM.count());
    EXPECT_TRUE(Hidden(pane));
}

// With a minimum of zero the hides need no wait, so only the size matters: a hide sets it to 0, a
// non-blocking show leaves it there and a blocking one brings the defaults back.
TEST(MessageShowingViewModel, AfterAHideOnlyABlockingShowRestoresThePaneSize)
{
    MessageShowingViewModel pane(std::chrono::milliseconds(0));
    pane.ShowMessageProgress(QStringLiteral("one"), true);
    ASSERT_TRUE(RunTask(pane.HideMessageProgress()));

    pane.ShowMessageProgress(QStringLiteral("two"), false);
    EXPECT_TRUE(Shown(pane));
    EXPECT_FALSE(pane.IsUiBlocked());
    EXPECT_EQ(pane.MessagePaneWidth(), 0);
    EXPECT_EQ(pane.MessagePaneHeight(), 0);

    pane.ShowMessageProgress(QStringLiteral("three"), true);
    EXPECT_EQ(pane.MessagePaneWidth(), MessageShowingViewModel::DEFAULT_WIDTH);
    EXPECT_EQ(pane.MessagePaneHeight(), MessageShowingViewModel::DEFAULT_HEIGHT);
}

TEST(MessageShowingViewModel, APaneGoneDuringTheWaitIsLeftAlone)
{
    auto pane = std::make_unique<MessageShowingViewModel>(MINIMUM);
    pane->ShowMessageProgress(QStringLiteral("loading"), true);
    auto hide = pane->HideMessageProgress();
    // Destroys the pane while its hide is pending; the task must still run to its end without
    // touching it.
    pane.reset();

    EXPECT_TRUE(RunTask(std::move(hide)));
}

} // namespace
} // namespace Wavoret::Testing
