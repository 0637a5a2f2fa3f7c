// The application as a person starts it, against the stand-in: online with a session and the event
// channel, offline when the service or the internet is missing, restarted by a regained connection
// and by a rediscovery demand, two restarts one after the other; the started window's screenshots.
// Run only inside the stand-in's start script.

#include "AppFixture.h"
#include "Families.h"
#include "StandinControl.h"
#include "SwitchableConnectivity.h"
#include "api/requests/Connector.h"
#include "api/xmpp/XmppManager.h"
#include "common/HouseKeeper.h"
#include "common/settings/LocalSettings.h"
#include "views/MainPageBase.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Api::Requests::Connector;
using Common::AppStartTrigger;
using Common::AppStatus;
using Common::AppWorkingMode;
using Common::DeviceFamily;
using Common::FrameName;
using Common::HouseKeeper;
using Common::Settings::LocalSettings;
using Shared::Views::MainPageBase;

class MainPageStandinTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        AppFixture::SetUp();
        LocalSettings::SetOverrideDiscoveryServer(qEnvironmentVariable("WAVORET_DISCOVERY_OVERRIDE"));
        Connector::UseConnectivity(connectivity);
        StandinControl::ClearFaults();
    }

    void TearDown() override
    {
        app.reset();
        XmppManager::Instance().DissconnectFromXMPPServer();
        StandinControl::ClearFaults();
        AppFixture::TearDown();
    }

    MainPageBase &Launch(DeviceFamily family = DeviceFamily::DESKTOP)
    {
        return *LaunchMainPage(&Shared::Views::MainPageFactory::Create, family, 60s);
    }

    static QString SessionId(const MainPageBase &page)
    {
        const auto &session = page.ViewModel()->SessionController()->SessionData();
        return session && session->isSessionReal() ? session->session_id() : QString();
    }

    // Online: a session that the stand-in opened, the event channel up, the online menu, the dashboard.
    static void ExpectOnline(const MainPageBase &page)
    {
        EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::ONLINE);
        const QString id = SessionId(page);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_TRUE(StandinControl::Call("GET", "/sessions").contains(id.toUtf8()));
        EXPECT_TRUE(WaitUntil([] { return XmppManager::Instance().IsConnected(); }, 20s));
        EXPECT_TRUE(page.ViewModel()->PaneShell()->IsOnlineMenuEnabled());
        EXPECT_EQ(page.Frame()->CurrentSourcePageType(), QStringLiteral("DashboardPage"));
    }

    static qsizetype NewSessionRequests() { return StandinControl::Requests("session/new").size(); }

    std::shared_ptr<SwitchableConnectivity> connectivity = std::make_shared<SwitchableConnectivity>();
};

TEST_F(MainPageStandinTest, TheApplicationStartsOnlineAndDrawsItsShellInEveryFamily)
{
    for (const Family &f : FAMILIES) {
        SCOPED_TRACE(f.name);
        MainPageBase &page = Launch(f.family);
        ExpectOnline(page);
        QQuickWindow *window = app->Window();
        EXPECT_EQ(window->size(), f.window);
        // The shell's texts and the dashboard's search box are in the item tree.
        QObject *shell = page.PageItem();
        QObject *dashboard = page.Frame()->CurrentPage()->PageItem();
        const struct {
            QObject *root;
            const char *name;
            const char *text;
        } texts[] = {
            {shell, "homeButton", "Dashboard"},    {shell, "radioButton", "Radio"},
            {shell, "recordingButton", "Recordings"}, {shell, "settingsButton", "Settings"},
            {shell, "signinButton", "Sign in"},
        };
        for (const auto &t : texts) {
            auto *element = t.root->findChild<QObject *>(QLatin1String(t.name));
            ASSERT_NE(element, nullptr) << t.name;
            EXPECT_EQ(element->property("text").toString(), QLatin1String(t.text)) << t.name;
        }
        EXPECT_NE(dashboard->findChild<QObject *>(QStringLiteral("searchTextBox")), nullptr) << "the dashboard's search box";
        // The sign-in message has had its time on screen.
        ASSERT_TRUE(WaitUntil([&] { return !page.ViewModel()->MessageShowing()->GridVisibility(); }, 10s));
        ASSERT_TRUE(WaitUntil([&] { return window->isExposed(); }));
        const QImage shot = window->grabWindow();
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(shot.save(QStringLiteral(WAVORET_SCREENS_DIR "/MainPageStandinTest-%1.png").arg(f.name)));
        // A drawing, not one flat colour: background, bars, texts and icons.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3) {
            for (int x = 0; x < shot.width(); x += 3) {
                colours.insert(shot.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 8);
        if (f.family == DeviceFamily::MOBILE) {
            // The phone's menu lies over the content.
            QMetaObject::invokeMethod(shell->findChild<QObject *>(QStringLiteral("NavigationMenu_HomeButton")), "clicked");
            EXPECT_TRUE(page.ViewModel()->PaneShell()->SplitView().IsPaneOpen());
            QTest::qWait(100);
            EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/MainPageStandinTest-phone-menu.png")));
        }
        app.reset();
        XmppManager::Instance().DissconnectFromXMPPServer();
    }
}

TEST_F(MainPageStandinTest, WithoutAnAnsweringServiceItStartsOfflineForServerProblems)
{
    StandinControl::Fault(QJsonObject{{"kind", "status"}, {"status", 503}, {"count", 100}});
    MainPageBase &page = Launch();
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS);
    EXPECT_TRUE(SessionId(page).isEmpty());
    EXPECT_FALSE(page.ViewModel()->PaneShell()->IsOnlineMenuEnabled());
    EXPECT_EQ(page.Frame()->CurrentSourcePageType(), QStringLiteral("DashboardPage"));
    // A regained connection is no cure for a server that fails: nothing restarts.
    StandinControl::ClearFaults();
    connectivity->Switch(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.IsStarting());
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS);
}

TEST_F(MainPageStandinTest, WithoutInternetItStartsOfflineAndARegainedConnectionBringsItOnline)
{
    connectivity->online = false;
    const qsizetype before = NewSessionRequests();
    MainPageBase &page = Launch();
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS);
    EXPECT_EQ(NewSessionRequests(), before);

    connectivity->Switch(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !page.IsStarting(); }, 60s));
    ExpectOnline(page);

    // And a lost one takes it offline again.
    connectivity->Switch(false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !page.IsStarting(); }, 60s));
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS);
    EXPECT_FALSE(page.ViewModel()->PaneShell()->IsOnlineMenuEnabled());
}

TEST_F(MainPageStandinTest, ARediscoveryDemandRestartsItWithANewSession)
{
    MainPageBase &page = Launch();
    ExpectOnline(page);
    const QString first = SessionId(page);

    StandinControl::Fault(QJsonObject{{"kind", "rediscovery"}, {"path", "session/ping"}});
    page.ViewModel()->SessionController()->Pinger().PingCurrentSession();
    ASSERT_TRUE(WaitUntil([&] { return SessionId(page) != first && !page.IsStarting(); }, 60s));
    ExpectOnline(page);
}

// The second start waits for the first: its session request leaves only after the first start ended.
TEST_F(MainPageStandinTest, TwoRestartsRunOneAfterTheOther)
{
    MainPageBase &page = Launch();
    ExpectOnline(page);
    const qsizetype before = NewSessionRequests();
    StandinControl::Fault(QJsonObject{{"kind", "slow"}, {"path", "session/new"}, {"delayMs", 1500}});

    auto first = page.StartWavoret(AppStartTrigger::REDISCOVERY, true, QString(), QString(), FrameName::NONE);
    auto second = page.StartWavoret(AppStartTrigger::REDISCOVERY, true, QString(), QString(), FrameName::NONE);
    ASSERT_TRUE(WaitUntil([&] { return NewSessionRequests() == before + 1; }, 20s));
    // While the first one's answer is held back, the second sends nothing.
    QTest::qWait(800);
    EXPECT_EQ(NewSessionRequests(), before + 1);
    EXPECT_FALSE(first.isReady());

    EXPECT_EQ(RunTask(std::move(first), 60s), true);
    EXPECT_EQ(RunTask(std::move(second), 60s), true);
    EXPECT_EQ(NewSessionRequests(), before + 2);
    ExpectOnline(page);
}

} // namespace
} // namespace Wavoret::Testing
