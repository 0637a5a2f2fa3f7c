// The radio directory as a person uses it, against the stand-in with PulseAudio's null sink: the
// radio page from the menu with the service's entries, a genre's list and back by the breadcrumb and
// by the back button, a station's tile that opens its page and plays, a double tap that plays at
// once; in every family the list layout, where a station's "…" button opens its menu at the button;
// screenshots of both pages and of that menu in the three families. Run only inside the stand-in's
// start script under with-audio.sh.

#include "StandinAppFixture.h"
#include "api/requests/Connector.h"
#include "api/xmpp/XmppManager.h"
#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/playback/PlayerComponent.h"
#include "views/ContentFrame.h"
#include "views/MainPageBase.h"
#include "views/WavoretPage.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"
#include "modules/navigation/NavigationControllerModule.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Api::Requests::Connector;
using Common::DeviceFamily;
using Common::Settings::LocalSettings;
using Shared::Views::MainPageBase;

class RadioPageStandinTest : public StandinAppFixture {
protected:
    // The list row an item of it lies in; null outside a row.
    static QQuickItem *ListRow(QQuickItem *item)
    {
        while (item != nullptr && item->objectName() != QStringLiteral("listRow"))
            item = item->parentItem();
        return item;
    }

    // Through the toolbar's "…" menu, as a person switches the radio page's layout.
    void ChooseLayout(const QString &toggleName)
    {
        Click(VisibleNamed(FrontItem(), QStringLiteral("toolbarCommandBar")));
        QObject *flyout = FrontItem()->findChild<QObject *>(QStringLiteral("controlContextFlyout"));
        ASSERT_NE(flyout, nullptr);
        ASSERT_TRUE(WaitUntil([flyout] { return flyout->property("opened").toBool(); }));
        QTest::qWait(200);
        Click(flyout->findChild<QQuickItem *>(toggleName));
        ASSERT_TRUE(WaitUntil([flyout] { return !flyout->property("opened").toBool(); }));
    }
};

TEST_F(RadioPageStandinTest, FromTheRadioHomeIntoAGenreAndBackThenAStationThatPlays)
{
    Launch(DeviceFamily::DESKTOP);
    OpenRadioPage();
    EXPECT_FALSE(StandinControl::Requests("/broadcast/radio/browse/HomeView").isEmpty());

    // a genre's list, and back by the breadcrumb
    Click(Entry(QStringLiteral("Jazz")));
    ASSERT_NE(Entry(QStringLiteral("Wave London")), nullptr) << "the jazz list";
    EXPECT_EQ(PageInFront(), QStringLiteral("RadioPage"));
    QQuickItem *crumbs = FrontItem()->findChild<QQuickItem *>(QStringLiteral("breadcrumbListBox"));
    ASSERT_NE(crumbs, nullptr);
    // the trail's first crumb is the radio home
    QQuickItem *homeCrumb = nullptr;
    for (QQuickItem *item : VisualTree(crumbs)) {
        if (item->objectName() == QStringLiteral("breadcrumb") && item->property("pickable").toBool()) {
            homeCrumb = item;
            break;
        }
    }
    ASSERT_NE(homeCrumb, nullptr) << "the trail leads back home";
    Click(homeCrumb);
    ASSERT_NE(Entry(QStringLiteral("Jazz")), nullptr) << "the breadcrumb brought the radio home back";

    // into another genre, back by the toolbar's back button
    Click(Entry(QStringLiteral("Rock")));
    ASSERT_NE(Entry(QStringLiteral("Phase Sud")), nullptr) << "the rock list";
    QMetaObject::invokeMethod(FrontItem()->findChild<QObject *>(QStringLiteral("backButton")), "clicked");
    ASSERT_NE(Entry(QStringLiteral("Jazz")), nullptr) << "back brought the radio home back";

    // a station's tile: its page opens and it plays
    Click(Entry(QStringLiteral("Tone Radio")));
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
    EXPECT_TRUE(PlaysAudibly(QStringLiteral("st-02")));

    // back on the list, a double tap on another station plays it at once, without its page
    page->Frame()->GoBack();
    ASSERT_EQ(PageInFront(), QStringLiteral("RadioPage"));
    Click(Entry(QStringLiteral("Loop FM")), true);
    EXPECT_TRUE(PlaysAudibly(QStringLiteral("st-01")));
    EXPECT_EQ(PageInFront(), QStringLiteral("RadioPage")) << "a double tap does not open the page";
}

TEST_F(RadioPageStandinTest, TheRadioAndStationPagesInEveryFamily)
{
    const struct {
        DeviceFamily family;
        const char *name;
    } families[] = {{DeviceFamily::DESKTOP, "desktop"}, {DeviceFamily::MOBILE, "phone"}, {DeviceFamily::XBOX, "console"}};
    for (const auto &f : families) {
        SCOPED_TRACE(f.name);
        Launch(f.family);
        OpenRadioPage();
        Screenshot(QStringLiteral("RadioPageStandinTest-radio-%1").arg(QLatin1String(f.name)).toUtf8().constData());
        // in the list layout, a station's "…" button opens its menu where the button is
        ChooseLayout(QStringLiteral("layoutListToggleButton"));
        Click(ListRow(Entry(QStringLiteral("Jazz"))));
        // the entry's first visible item with a size is its row's "…" button
        QQuickItem *more = Entry(QStringLiteral("Wave London"));
        ASSERT_NE(more, nullptr);
        ASSERT_EQ(more->objectName(), QStringLiteral("contextButton"));
        Click(more);
        QObject *menu = page->PageItem()->findChild<QObject *>(QStringLiteral("ContextFlyout"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(WaitUntil([menu] { return menu->property("opened").toBool(); }));
        auto *shown = qvariant_cast<QQuickItem *>(menu->property("contentItem"));
        ASSERT_NE(shown, nullptr);
        const QRectF menuArea = shown->mapRectToScene(QRectF(QPointF(), shown->size()));
        const QRectF buttonArea = more->mapRectToScene(QRectF(QPointF(), more->size()));
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(app->Window()->size())).contains(menuArea));
        // at the button, moved only as far as the window's edges make it
        EXPECT_LT(std::abs(menuArea.top() - buttonArea.top()), 60) << menuArea.top() << " " << buttonArea.top();
        EXPECT_LT(std::abs(menuArea.left() - buttonArea.left()), menuArea.width() + 10)
            << menuArea.left() << " " << buttonArea.left();
        QTest::qWait(200);
        Screenshot(QStringLiteral("RadioPageStandinTest-menu-%1").arg(QLatin1String(f.name)).toUtf8().constData());
        QTest::keyClick(app->Window(), Qt::Key_Escape);
        ASSERT_TRUE(WaitUntil([menu] { return !menu->property("opened").toBool(); }));
        QMetaObject::invokeMethod(FrontItem()->findChild<QObject *>(QStringLiteral("backButton")), "clicked");
        ASSERT_NE(Entry(QStringLiteral("Jazz")), nullptr) << "back on the radio home";
        ChooseLayout(QStringLiteral("layoutSpacedTilesToggleButton"));
        // the station page, opened as the list would open it
        QObject *entry = Entry(QStringLiteral("Tone Radio"))->property("dataContext").value<QObject *>();
        auto item = Wavoret::Model::SharedFromQml<Types::Base::BroadcastBaseItem>(entry);
        ASSERT_TRUE(item);
        const auto result = RunTask(page->ViewModel()->NavigationController()->RadioNavigation()->RadioItemNavigation(
                                        item, QStringLiteral("radio"), Common::FrameName::RADIO, true),
                                    20s);
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
        ASSERT_TRUE(WaitUntil([this] { return PlayingStation() == QStringLiteral("st-02"); }, 20s));
        Screenshot(QStringLiteral("RadioPageStandinTest-station-%1").arg(QLatin1String(f.name)).toUtf8().constData());
        RunTask(page->ViewModel()->PlaybackController()->Player()->SwitchThePlayback(
                    Common::PlaybackType::UNKNOWN, Common::PlaybackCommand::STOP, nullptr, nullptr, nullptr),
                40s);
        app.reset();
        page = nullptr;
        XmppManager::Instance().DissconnectFromXMPPServer();
    }
}

} // namespace
} // namespace Wavoret::Testing
