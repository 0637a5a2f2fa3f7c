// The start sequence online, against the stand-in, over a page that records what it is asked: the
// online steps in their order, then the page that a start for a sign-in asks for, and a tile's item.
// Run only inside the stand-in's start script.

#include "FakeStartPage.h"
#include "StandinFixture.h"
#include "TempHome.h" // readable texts in failure messages

#include "viewmodels/StartSequence.h"

#include "api/xmpp/XmppManager.h"
#include "common/HouseKeeper.h"
#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "modules/notification/NotificationModule.h"

#include <QSignalSpy>

namespace Wavoret::Testing {
namespace {

using Common::AppStartTrigger;
using Common::AppWorkingMode;
using Common::FrameName;
using Common::HouseKeeper;
using Shared::ViewModel::Modules::Notification::NotificationModule;

// Takes notifications and drops them; the module keeps a holder only while its object lives.
class QuietHolder : public QObject, public Shared::ViewModel::Modules::Notification::INotificationsHolder {
public:
    void AddNotification(std::shared_ptr<Shared::Model::Notification::NotificationItem>) override {}
    void RemoveNotification(const Shared::Model::Notification::NotificationItem *) override {}
    void RemoveAllNotifications() override {}
};

class StartSequenceStandinTest : public StandinFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        StandinFixture::SetUp();
        Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::UNKNOWN);
        page.holder = &holder;
    }

    void TearDown() override
    {
        EXPECT_TRUE(WaitUntil([this] { return !sequence.IsStarting(); }, 60s));
        Api::Events::XmppManager::Instance().DissconnectFromXMPPServer();
        StandinFixture::TearDown();
    }

    static std::shared_ptr<Types::LivingItems::LaunchParameters> Tile()
    {
        auto tile = std::make_shared<Types::LivingItems::LaunchParameters>();
        tile->set_Arguments(QStringLiteral("radio"));
        tile->set_TileId(QStringLiteral("st-1"));
        return tile;
    }

    // A start for a sign-in that asks for that page; the anonymous account signs in.
    QStringList StartFor(FrameName desired)
    {
        trace.clear();
        EXPECT_EQ(RunTask(sequence.StartWavoret(AppStartTrigger::SIGNIN, true, QString(), QString(), desired), 60s),
                  true);
        return trace;
    }

    QStringList trace;
    QuietHolder holder;
    Shared::ViewModel::WavoretViewModel vm;
    FakeStartPage page{trace};
    Shared::ViewModel::StartSequence sequence{vm, page};
};

// A tile's item cannot be shown yet: the empty window shows the dashboard instead.
TEST_F(StartSequenceStandinTest, OnlineTheModulesAndTheClientInformationComeBeforeTheFirstPage)
{
    QSignalSpy platforms(&sequence, &Shared::ViewModel::StartSequence::IsPlatformsButtonVisibleChanged);
    sequence.SetLaunchParameters(Tile());
    ASSERT_TRUE(RunTask(sequence.FirstStart(), 60s));
    EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), AppWorkingMode::ONLINE);
    ASSERT_NE(vm.SessionController()->SessionData(), nullptr);
    EXPECT_TRUE(vm.SessionController()->SessionData()->isSessionReal());
    EXPECT_TRUE(vm.PaneShell()->IsOnlineMenuEnabled());
    EXPECT_TRUE(NotificationModule::Instance().IsActive());
    EXPECT_EQ(NotificationModule::Instance().NotificationsHolder(), &holder);
    // The stand-in's client information has an empty advertisement and no footer dialog.
    EXPECT_NE(vm.SessionController()->DialogInfo(), nullptr);
    EXPECT_EQ(platforms.size(), 1);
    EXPECT_FALSE(sequence.IsPlatformsButtonVisible());
    EXPECT_EQ(trace, (QStringList{QStringLiteral("navigation"), QStringLiteral("modules activated"),
                                  QStringLiteral("client info"), FakeStartPage::Shown(FrameName::DASHBOARD)}));
    EXPECT_TRUE(LogText().contains(QStringLiteral("FakeStartPage : ActivateLaunchParameters : the item is not shown")));
}

// The sign-in page once, the profile only for a user's account, a tile's item instead of the dashboard.
TEST_F(StartSequenceStandinTest, AStartForASignInShowsThePageItAskedForWhereItFits)
{
    ASSERT_TRUE(RunTask(sequence.FirstStart(), 60s));
    const QString steps = QStringLiteral("modules activated|client info");
    const QString prompt =
        QStringLiteral("prompt ") + Common::Localization::GetString(QStringLiteral("error_wrongCredentials"));
    EXPECT_EQ(StartFor(FrameName::SIGNIN).join(u'|'), steps + u'|' + FakeStartPage::Shown(FrameName::SIGNIN));
    EXPECT_EQ(StartFor(FrameName::SIGNIN).join(u'|'), steps);
    EXPECT_EQ(StartFor(FrameName::PROFILE).join(u'|'), steps + u'|' + prompt);
    EXPECT_EQ(StartFor(FrameName::DEBUG).join(u'|'), steps + u'|' + prompt);

    sequence.SetLaunchParameters(Tile());
    // The frame shows a page, so the tile's item stands instead of the dashboard; it is looked at once.
    EXPECT_EQ(StartFor(FrameName::NONE).join(u'|'), steps);
    EXPECT_EQ(StartFor(FrameName::NONE).join(u'|'), steps + u'|' + FakeStartPage::Shown(FrameName::DASHBOARD));
}

} // namespace
} // namespace Wavoret::Testing
