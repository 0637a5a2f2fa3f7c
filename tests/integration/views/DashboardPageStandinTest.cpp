// The dashboard of the running application against the stand-in, in a process prepared for the web
// view as the application's is: the service's start view under the band of its dashboard dialog (the
// stand-in's page comes with a certificate the web view does not trust, so the band shows the
// dialog's caption), a search typed into the box, the offline panel whose button starts the
// application again, and the band of the service's footer dialog over the main page's footer;
// screenshots of each in every family. Run only inside the stand-in's start script under
// with-audio.sh.

#include "Families.h"
#include "StandinAppFixture.h"
#include "common/HouseKeeper.h"

#include <QJsonDocument>

namespace Wavoret::Testing {
namespace {

using Common::AppWorkingMode;
using Common::HouseKeeper;

class DashboardPageStandinTest : public StandinAppFixture {
protected:
    QQuickItem *Named(const char *name) const { return VisibleNamed(FrontItem(), QLatin1String(name)); }

    void ShotOf(const char *what, const Family &family)
    {
        Screenshot(QStringLiteral("DashboardPageStandinTest-%1-%2").arg(QLatin1String(what), QLatin1String(family.name))
                       .toUtf8()
                       .constData());
    }
};

TEST_F(DashboardPageStandinTest, TheStartViewUnderTheDialogBandAndASearchInEveryFamily)
{
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        ASSERT_NO_FATAL_FAILURE(Launch(family.family));
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("DashboardPage"); }, 20s));
        ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr) << "the service's start view";
        QQuickItem *caption = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (caption = Named("captionText")) != nullptr; }, 20s))
            << "the band of the dashboard dialog, with its caption once the page did not load";
        EXPECT_EQ(caption->property("text"), QStringLiteral("Welcome"));
        ShotOf("start", family);

        QQuickItem *box = Named("searchTextBox");
        ASSERT_NE(box, nullptr);
        Click(box);
        for (const char key : {'l', 'o', 'o', 'p'})
            QTest::keyClick(app->Window(), key, Qt::NoModifier, 40);
        ASSERT_NE(Entry(QStringLiteral("Echo Valley")), nullptr) << "a station found";
        ShotOf("search", family);
        app.reset();
        page = nullptr;
        Api::Events::XmppManager::Instance().DissconnectFromXMPPServer();
    }
}

TEST_F(DashboardPageStandinTest, OfflineThePanelsButtonStartsTheApplicationAgain)
{
    auto connectivity = std::make_shared<SwitchableConnectivity>();
    connectivity->online = false;
    Api::Requests::Connector::UseConnectivity(connectivity);
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        ASSERT_NO_FATAL_FAILURE(Launch(family.family));
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("DashboardPage"); }, 20s));
        QQuickItem *retry = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (retry = Named("offlineModeButton")) != nullptr; }, 20s));
        ShotOf("offline", family);
        if (family.family != Common::DeviceFamily::DESKTOP) {
            app.reset();
            page = nullptr;
            continue;
        }
        // The connection is back, unannounced: only the button starts again.
        connectivity->online = true;
        Click(retry);
        ASSERT_TRUE(WaitUntil([] { return HouseKeeper::ApplicationWorkingMode() == AppWorkingMode::ONLINE; }, 30s));
        ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr) << "the dashboard shown again, online";
        EXPECT_EQ(Named("offlineModeGrid"), nullptr);
        connectivity->online = false;
        app.reset();
        page = nullptr;
        Api::Events::XmppManager::Instance().DissconnectFromXMPPServer();
    }
}

TEST_F(DashboardPageStandinTest, TheServicesFooterDialogLiesOverTheFooterOnTheDesktopOnly)
{
    const QString server = qEnvironmentVariable("WAVORET_STANDIN_SERVER");
    const QJsonObject general{{"caption", "Listen better"},
                              {"content", "https://" + server + "/dialog/welcome.html"},
                              {"dialogType", 1},
                              {"modal", false}};
    const QJsonObject size{{"dimension_x", 0}, {"dimension_y", 90}, {"type", 0}};
    const QJsonObject footer{
        {"DialogDescription", QJsonObject{{"General", general},
                                          {"Custom", QJsonObject{{"pos", QJsonValue()}, {"size", size}, {"style", 0}}},
                                          {"InAppPage", QJsonValue()}}}};
    const QJsonObject answer{{"AppAdInfo", QJsonValue()}, {"DashboardInfo", QJsonValue()}, {"FooterInfo", footer}};
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        StandinControl::Fault({{"kind", "status"}, {"path", "/dialog/clientinfo"}, {"status", 200},
                               {"body", QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))}});
        ASSERT_NO_FATAL_FAILURE(Launch(family.family));
        ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr);
        auto *band = page->PageItem()->findChild<QQuickItem *>(QStringLiteral("footerDialogControl"));
        if (family.family == Common::DeviceFamily::DESKTOP) {
            ASSERT_NE(band, nullptr);
            EXPECT_TRUE(WaitUntil([&] { return band->isVisible() && band->height() == 90; }, 10s));
            QQuickItem *footerButton = VisibleNamed(page->PageItem(), QStringLiteral("footerAreaButton"));
            ASSERT_NE(footerButton, nullptr);
            EXPECT_EQ(band->mapToScene(QPointF(0, band->height())).y(), footerButton->mapToScene(QPointF()).y());
            ShotOf("footer", family);
        } else {
            EXPECT_TRUE(band == nullptr || !band->isVisible()) << "only a desktop shows the footer band";
        }
        app.reset();
        page = nullptr;
        Api::Events::XmppManager::Instance().DissconnectFromXMPPServer();
    }
}

} // namespace
} // namespace Wavoret::Testing
