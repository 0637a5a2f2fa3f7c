#pragma once
// The running application against the stand-in with PulseAudio's null sink, driven as a person drives
// it: launched in a device family, the page in front, entries found by their names, clicks of the
// mouse, the radio page from the menu, what plays heard in the sink, screenshots. Only inside the
// stand-in's start script under with-audio.sh.

#include "AppFixture.h"
#include "ItemTree.h"
#include "SinkLevel.h"
#include "StandinControl.h"
#include "SwitchableConnectivity.h"
#include "api/requests/Connector.h"
#include "api/xmpp/XmppManager.h"
#include "common/settings/LocalSettings.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/playback/PlayerComponent.h"
#include "views/ContentFrame.h"
#include "views/MainPageBase.h"
#include "views/WavoretPage.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Wavoret::Testing {

class StandinAppFixture : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_AUDIO_SINK")) << "run inside with-audio.sh";
        AppFixture::SetUp();
        Common::Settings::LocalSettings::SetOverrideDiscoveryServer(qEnvironmentVariable("WAVORET_DISCOVERY_OVERRIDE"));
        Api::Requests::Connector::UseConnectivity(std::make_shared<SwitchableConnectivity>());
        StandinControl::ClearFaults();
    }

    void TearDown() override
    {
        if (page != nullptr)
            RunTask(page->ViewModel()->PlaybackController()->Player()->SwitchThePlayback(
                        Common::PlaybackType::UNKNOWN, Common::PlaybackCommand::STOP, nullptr, nullptr, nullptr),
                    40s);
        app.reset();
        Api::Events::XmppManager::Instance().DissconnectFromXMPPServer();
        AppFixture::TearDown();
    }

    void Launch(Common::DeviceFamily family)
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
        if (const auto *local = qobject_cast<const Types::Local::BroadcastLocalListItem *>(&entry))
            return local->file() ? local->file()->displayName() : QString();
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
               && SinkBecomesAudible();
    }

    // Under load the sound reaches the sink a while after the player says it plays: a window from
    // before it reads as quiet.
    static bool SinkBecomesAudible()
    {
        for (int window = 0; window < 8; ++window) {
            if (SinkRms(1500ms) > AUDIBLE_RMS)
                return true;
        }
        return false;
    }

    void OpenRadioPage()
    {
        QObject *radioButton = page->PageItem()->findChild<QObject *>(QStringLiteral("radioButton"));
        ASSERT_NE(radioButton, nullptr);
        QMetaObject::invokeMethod(radioButton, "clicked");
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("RadioPage"); }, 20s));
        ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr) << "the service's radio home is on the page";
    }

    Shared::Views::MainPageBase *page = nullptr;
};

} // namespace Wavoret::Testing
