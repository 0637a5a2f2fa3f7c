// The back request by the page in front: left to the window on the dashboard, one step back
// elsewhere, once per request however often the handler was activated, nothing before activation.

#include "FakeFrame.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/platformbehaviors/SystemNavigationManager.h"

#include "modules/model/ActivePageKeeper.h"

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::AppStartTrigger;
using Common::FrameName;
using Shared::Model::ActivePageKeeper;
using Shared::ViewModel::PageTypes;
using Shared::ViewModel::WavoretViewModel;
using Shared::ViewModel::PlatformBehaviors::SystemNavigationManager;

// SetUp gives the navigator only the frame and its page names; the back handler waits for Start,
// so a test can also look at the time before it.
class BackButtonHandlerTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        vm.FrameNavigator()->ActivateModule(&frame, &vm.PaneShell()->SplitView(),
                                            {{FrameName::DASHBOARD, QStringLiteral("DashboardPage")},
                                             {FrameName::SETTING, QStringLiteral("SettingsPage")},
                                             {FrameName::SIGNIN, QStringLiteral("SigninPage")},
                                             {FrameName::RECORD, QStringLiteral("RecordPage")}});
    }

    void TearDown() override
    {
        // The keeper is one instance for the process, so the page set by Back would otherwise
        // still be in front in the next test.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        TempHomeTest::TearDown();
    }

    void Start() { ASSERT_TRUE(RunTask(vm.ActivateModules(AppStartTrigger::DEFAULT))); }

    // The page in front is set first, since it decides the answer. False means that no handler
    // took the request.
    static bool Back(FrameName inFront)
    {
        ActivePageKeeper::Instance().set_ActivePage(inFront);
        return SystemNavigationManager::GetForCurrentView().RequestBack();
    }

    // Declared before vm and so destroyed after it: the pointer given to the navigator stays valid
    // for all of vm's life.
    FakeFrame frame;
    WavoretViewModel vm;
};

TEST_F(BackButtonHandlerTest, EachPageStepsBackToItsPlace)
{
    Start();
    const struct {
        FrameName inFront;
        const char *page;
    } rows[] = {
        {FrameName::DEBUG, "SettingsPage"},      {FrameName::REGISTER, "SigninPage"},
        {FrameName::SETTING, "DashboardPage"},   {FrameName::SINGLE_LOCAL, "DashboardPage"},
        {FrameName::RADIO, "DashboardPage"},     {FrameName::EPISODE, "DashboardPage"},
        {FrameName::RECORD, "DashboardPage"},    {FrameName::PROFILE, "DashboardPage"},
    };
    for (const auto &row : rows) {
        // Each row starts with no visits, so the size check below means exactly one step for this
        // request.
        frame.visits.clear();
        EXPECT_TRUE(Back(row.inFront)) << row.page;
        ASSERT_EQ(frame.visits.size(), 1) << row.page;
        EXPECT_EQ(frame.visits[0].pageType, row.page);
        EXPECT_EQ(frame.visits[0].parameter.ViewModel, &vm);
        EXPECT_EQ(frame.visits[0].parameter.Answer, nullptr);
        EXPECT_TRUE(frame.visits[0].parameter.PageKey.isEmpty());
    }
}

TEST_F(BackButtonHandlerTest, OnTheDashboardTheRequestIsLeftToTheWindow)
{
    Start();
    EXPECT_FALSE(Back(FrameName::DASHBOARD));
    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(BackButtonHandlerTest, NothingHappensBeforeTheFirstStart)
{
    // Start was not called, so nothing answers, even for SETTING, which steps back to the
    // dashboard after a start.
    EXPECT_FALSE(Back(FrameName::SETTING));
    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(BackButtonHandlerTest, ARequestHandledElsewhereIsLeftAlone)
{
    // As the connection's context object, first ends the connection when the test returns; the
    // manager could otherwise go on marking the requests of later tests as handled.
    QObject first;
    // connected before the handler's activation, so it sees the request first
    QObject::connect(&SystemNavigationManager::GetForCurrentView(), &SystemNavigationManager::BackRequested, &first,
                     [](SystemNavigationManager::BackRequestedEventArgs *e) { e->Handled = true; });
    Start();

    // True comes from the slot above, while the empty visits show that the handler activated later
    // took no step.
    EXPECT_TRUE(Back(FrameName::SETTING));
    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(BackButtonHandlerTest, AfterThreeStartsOnePressIsOneStep)
{
    Start();
    Start();
    Start();
    // The whole list is compared below, so a second step from the same press would fail the test.
    EXPECT_TRUE(Back(FrameName::DEBUG));
    EXPECT_EQ(frame.VisitedTypes(), QStringList{"SettingsPage"});
}

} // namespace
} // namespace Wavoret::Testing
