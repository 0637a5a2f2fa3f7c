// The start sequence without markup, over a page that records what it is asked and a wire on which
// every request to the service fails (held back while a test needs a start under way): the offline
// starts, the first start's guards, the restarts that connectivity changes and rediscovery demands
// cause (and those they must not), and restarts that wait for the start under way.

#include "FakeStartPage.h"
#include "MessageCapture.h"
#include "RestartCases.h"
#include "SwitchableConnectivity.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "viewmodels/StartSequence.h"

#include "api/requests/Connector.h"
#include "api/requests/HttpTransport.h"
#include "common/HouseKeeper.h"
#include "modules/model/ActivePageKeeper.h"

#include <QCoroSignal>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Api::Requests::Connector;
using Common::AppStartTrigger;
using Common::AppStatus;
using Common::AppWorkingMode;
using Common::FrameName;
using Common::HouseKeeper;
using Shared::ViewModel::StartSequence;
using Shared::ViewModel::WavoretViewModel;

const auto INTERNET = AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS;
const auto SERVER = AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS;

// Fails every request: at once, or while held, when released. Each request is noted in the trace.
class FailingTransport : public QObject, public Api::Requests::HttpTransport {
    Q_OBJECT

public:
    explicit FailingTransport(QStringList &trace) : trace(trace) {}

    QCoro::Task<std::optional<Api::Requests::TransportAnswer>> Send(Api::Requests::OutgoingRequest) override
    {
        trace << QStringLiteral("request");
        if (held) {
            co_await qCoro(this, &FailingTransport::Released);
        }
        co_return std::nullopt;
    }
    void Release()
    {
        held = false;
        Q_EMIT Released();
    }

    bool held = false;

Q_SIGNALS:
    void Released();

private:
    QStringList &trace;
};

const QString SHOW_DASHBOARD = FakeStartPage::Shown(FrameName::DASHBOARD);

class StartSequenceTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        UseUnreachableService();
        Connector::UseTransport(transport);
        Connector::UseConnectivity(connectivity);
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::UNKNOWN);
        HouseKeeper::SetApplicationStatus(AppStatus::UNKNOWN);
    }

    void TearDown() override
    {
        EXPECT_TRUE(WaitUntil([this] { return !sequence.IsStarting(); }));
        Connector::UseTransport(nullptr);
        Connector::UseConnectivity(nullptr);
        Connector::SetFreezeStateForRegularRequests(false);
        TempHomeTest::TearDown();
    }

    void FirstStart()
    {
        ASSERT_TRUE(RunTask(sequence.FirstStart()));
        trace.clear();
    }

    // Starts of that trigger the sequence has logged; the log is not open, so they are printed.
    static int Starts(AppStartTrigger trigger)
    {
        return MessageCapture::Count(QStringLiteral("FakeStartPage : StartWavoret trigger %1 : working mode")
                                         .arg(int(trigger)));
    }

    MessageCapture messages;
    QStringList trace;
    std::shared_ptr<FailingTransport> transport = std::make_shared<FailingTransport>(trace);
    std::shared_ptr<SwitchableConnectivity> connectivity = std::make_shared<SwitchableConnectivity>();
    WavoretViewModel vm;
    FakeStartPage page{trace};
    StartSequence sequence{vm, page};
};

TEST_F(StartSequenceTest, AStartOfflineActivatesTheModulesWithAnEmptySessionAndShowsTheDashboard)
{
    const struct {
        bool internet;
        AppWorkingMode mode;
        QStringList trace;
    } cases[] = {
        {false, INTERNET, {QStringLiteral("navigation"), SHOW_DASHBOARD}},
        {true, SERVER, {QStringLiteral("navigation"), QStringLiteral("request"), SHOW_DASHBOARD}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.internet ? "no service" : "no internet");
        connectivity->online = c.internet;
        trace.clear();
        WavoretViewModel viewModel;
        FakeStartPage shownPage(trace);
        StartSequence start(viewModel, shownPage);
        const int before = Starts(AppStartTrigger::DEFAULT);

        ASSERT_TRUE(RunTask(start.FirstStart()));
        EXPECT_EQ(HouseKeeper::ApplicationStatus(), AppStatus::STARTED);
        EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), c.mode);
        EXPECT_EQ(Shared::Model::ActivePageKeeper::Instance().ActivePage(), FrameName::MAIN);
        EXPECT_TRUE(viewModel.IsStarted());
        ASSERT_NE(viewModel.SessionController()->SessionData(), nullptr);
        EXPECT_FALSE(viewModel.SessionController()->SessionData()->isSessionReal());
        EXPECT_FALSE(viewModel.PaneShell()->IsOnlineMenuEnabled());
        // None of the online steps: no hooks, no prompt, no footer dialog.
        EXPECT_EQ(trace, c.trace);
        EXPECT_FALSE(start.IsPlatformsButtonVisible());
        EXPECT_EQ(Starts(AppStartTrigger::DEFAULT), before + 1);
    }
}

// Offline a sign-in's start shows the dashboard, not the page it asked for, and says it went offline.
TEST_F(StartSequenceTest, AStartOfflineShowsTheDashboardWhateverPageItWasAskedFor)
{
    connectivity->online = false;
    FirstStart();
    for (const FrameName desired : {FrameName::SIGNIN, FrameName::PROFILE, FrameName::DEBUG}) {
        SCOPED_TRACE(int(desired));
        trace.clear();
        EXPECT_EQ(RunTask(sequence.StartWavoret(AppStartTrigger::SIGNIN, true, QStringLiteral("user"),
                                                QStringLiteral("secret"), desired)),
                  false);
        EXPECT_EQ(trace, QStringList{SHOW_DASHBOARD});
    }
    EXPECT_EQ(Starts(AppStartTrigger::SIGNIN), 3);
    EXPECT_FALSE(RunTask(sequence.ActivateLaunchParameters()).value_or(true));
}

TEST_F(StartSequenceTest, ConnectorEventsBeforeTheFirstStartAreLeftToItWhichRunsOnce)
{
    connectivity->online = false;
    sequence.Connector_OnInternetStatusWasChanged(true);
    sequence.Connector_OnConnectorFoundTheRediscoveryCommand();
    EXPECT_FALSE(sequence.IsStarting());
    QCoreApplication::processEvents();
    EXPECT_TRUE(trace.isEmpty());
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::UNKNOWN);

    ASSERT_TRUE(RunTask(sequence.FirstStart()));
    ASSERT_TRUE(RunTask(sequence.FirstStart()));
    EXPECT_EQ(trace, (QStringList{QStringLiteral("navigation"), SHOW_DASHBOARD}));
    EXPECT_EQ(Starts(AppStartTrigger::DEFAULT), 1);
    EXPECT_EQ(Starts(AppStartTrigger::INTERNET) + Starts(AppStartTrigger::REDISCOVERY), 0);
}

TEST_F(StartSequenceTest, RestartsFollowTheWorkingMode)
{
    connectivity->online = false;
    FirstStart();
    for (const RestartCase &c : RESTART_CASES) {
        SCOPED_TRACE(std::string(c.event) + " in mode " + std::to_string(int(c.mode)));
        const bool rediscovery = qstrcmp(c.event, "rediscovery") == 0;
        const AppStartTrigger trigger = rediscovery ? AppStartTrigger::REDISCOVERY : AppStartTrigger::INTERNET;
        const int before = Starts(trigger);
        HouseKeeper::SetApplicationWorkingMode(c.mode);
        if (rediscovery) {
            sequence.Connector_OnConnectorFoundTheRediscoveryCommand();
        } else {
            connectivity->online = qstrcmp(c.event, "gain") == 0;
            sequence.Connector_OnInternetStatusWasChanged(connectivity->online);
        }
        ASSERT_TRUE(WaitUntil([this] { return !sequence.IsStarting(); }));
        EXPECT_EQ(Starts(trigger), before + (c.restarts ? 1 : 0));
        EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), c.after);
    }
}

// Events during a start wait for it and are then taken in their order, each start to its end; a gain
// of connectivity is judged by the mode that start left, not by the one it found.
TEST_F(StartSequenceTest, RestartsWaitForTheStartUnderWayAndAreJudgedWhenTheirTurnComes)
{
    connectivity->online = true;
    transport->held = true;
    auto first = sequence.FirstStart();
    ASSERT_TRUE(WaitUntil([this] { return trace.contains(QStringLiteral("request")); }));
    // Judged now, the gain would restart.
    ASSERT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::UNKNOWN);

    sequence.Connector_OnInternetStatusWasChanged(true);
    sequence.Connector_OnConnectorFoundTheRediscoveryCommand();
    auto signin = sequence.StartWavoret(AppStartTrigger::SIGNIN, true, QStringLiteral("user"), QStringLiteral("secret"),
                                        FrameName::PROFILE);
    QCoreApplication::processEvents();
    EXPECT_EQ(trace, (QStringList{QStringLiteral("navigation"), QStringLiteral("request")}));
    EXPECT_TRUE(sequence.IsStarting());
    EXPECT_EQ(HouseKeeper::ApplicationStatus(), AppStatus::STARTING);

    transport->Release();
    EXPECT_EQ(RunTask(std::move(signin)), false);
    ASSERT_TRUE(RunTask(std::move(first)));
    EXPECT_EQ(HouseKeeper::ApplicationStatus(), AppStatus::STARTED);
    const QString request = QStringLiteral("request");
    EXPECT_EQ(trace, (QStringList{QStringLiteral("navigation"), request, SHOW_DASHBOARD, request, SHOW_DASHBOARD,
                                  request, SHOW_DASHBOARD}));
    EXPECT_EQ(Starts(AppStartTrigger::DEFAULT), 1);
    EXPECT_EQ(Starts(AppStartTrigger::INTERNET), 0);
    EXPECT_EQ(Starts(AppStartTrigger::REDISCOVERY), 1);
    EXPECT_EQ(Starts(AppStartTrigger::SIGNIN), 1);
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), SERVER);
}

} // namespace
} // namespace Wavoret::Testing

#include "StartSequenceTest.moc"
