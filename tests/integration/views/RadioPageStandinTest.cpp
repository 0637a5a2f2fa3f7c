// The radio directory as a person uses it, against the stand-in with PulseAudio's null sink: the
// radio page from the menu with the service's entries, a genre's list and back by the breadcrumb and
// by the back button, a station's tile that opens its page and plays, a double tap that plays at
// once; screenshots of both pages in the three families. Run only inside the stand-in's start script
// under with-audio.sh.

#include "AppFixture.h"
#include "ItemTree.h"
#include "SinkLevel.h"
#include "StandinControl.h"
#include "SwitchableConnectivity.h"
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

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Api::Requests::Connector;
using Common::DeviceFamily;
using Common::Settings::LocalSettings;
using Shared::Views::MainPageBase;

class RadioPageStandinTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_AUDIO_SINK")) << "run inside with-audio.sh";
        AppFixture::SetUp();
        LocalSettings::SetOverrideDiscoveryServer(qEnvironmentVariable("WAVORET_DISCOVERY_OVERRIDE"));
        Connector::UseConnectivity(std::make_shared<SwitchableConnectivity>());
        StandinControl::ClearFaults();
    }

    void TearDown() override
    {
        if (page != nullptr)
            RunTask(page->ViewModel()->PlaybackController()->Player()->SwitchThePlayback(
                        Common::PlaybackType::UNKNOWN, Common::PlaybackCommand::STOP, nullptr, nullptr, nullptr),
                    40s);
        app.reset();
        XmppManager::Instance().DissconnectFromXMPPServer();
        AppFixture::TearDown();
    }

    void Launch(DeviceFamily family)
    {
        page = LaunchMainPage(&Shared::Views::MainPageFactory::Create, family, 60s);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(WaitUntil([this] { return app->Window()->isExposed(); }));
        // the sign-in message lies over the content until it has had its time
        ASSERT_TRUE(WaitUntil([this] { return !page->ViewModel()->MessageShowing()->GridVisibility(); }, 10s));
    }

    QString PageInFront() const { return page->Frame()->CurrentSourcePageType(); }
    QQuickItem *FrontItem() const { return page->Frame()->CurrentPage()->PageItem(); }

    // The visible tile, row or group header whose entry is named so, once it is laid out.
    QQuickItem *Entry(const QString &name) const
    {
        QQuickItem *found = nullptr;
        WaitUntil(
            [&] {
                for (QQuickItem *item : VisualTree(FrontItem())) {
                    const auto *entry = item->property("dataContext").value<QObject *>();
                    const bool named = entry != nullptr ? NameOf(*entry) == name : item->property("title") == name;
                    if (named && item->isVisible() && item->width() > 0 && item->height() > 0) {
                        found = item;
                        return true;
                    }
                }
                return false;
            },
            20s);
        if (found == nullptr) {
            QStringList seen;
            for (QQuickItem *item : VisualTree(FrontItem())) {
                if (const auto *entry = item->property("dataContext").value<QObject *>())
                    seen << NameOf(*entry) + (item->isVisible() ? QStringLiteral("") : QStringLiteral("(hidden)"));
            }
            ADD_FAILURE() << "no entry " << name.toStdString() << " among: " << seen.join(QStringLiteral(", ")).toStdString();
        }
        return found;
    }

    static QString NameOf(const QObject &entry)
    {
        if (const auto *station = qobject_cast<const Types::Radio::BroadcastRadioListItem *>(&entry))
            return station->stream() ? station->stream()->name() : QString();
        const QString text = entry.property("text").toString();
        return text.isEmpty() ? entry.property("name").toString() : text;
    }

    void Click(QQuickItem *item, bool twice = false)
    {
        ASSERT_NE(item, nullptr);
        ClickItem(app->Window(), item, twice);
    }

    void Screenshot(const char *name)
    {
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(app->Window()->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/%1.png").arg(QLatin1String(name))));
    }

    QString PlayingStation() const
    {
        return page->ViewModel()->PlaybackController()->States()->PlayingUnit()->ItemUid();
    }

    // The station is the playing one, the player has really started, and the sink hears it.
    bool PlaysAudibly(const QString &uid) const
    {
        const auto *player = dynamic_cast<const Shared::ViewModel::Modules::Playback::PlayerComponent *>(
            page->ViewModel()->PlaybackController()->Player());
        return player != nullptr && WaitUntil([&] {
                   return PlayingStation() == uid && player->CurrentPlaybackState() == Common::ShadowPlayerState::PLAYING;
               }, 30s)
               && SinkRms(1500ms) > AUDIBLE_RMS;
    }

    void OpenRadioPage()
    {
        QObject *radioButton = page->PageItem()->findChild<QObject *>(QStringLiteral("radioButton"));
        ASSERT_NE(radioButton, nullptr);
        QMetaObject::invokeMethod(radioButton, "clicked");
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("RadioPage"); }, 20s));
        ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr) << "the service's radio home is on the page";
    }

    MainPageBase *page = nullptr;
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
