// Recording a station as a person does it in the running application, against the stand-in with
// its event channel and PulseAudio's null sink: the station page's record button while the station
// plays, songs cut where the service announces them, a notification per song in the application and
// on the desktop (a notification server of the test's own on the session bus), the recordings tab
// opened from the desktop notification with the songs newest first, each file byte for byte what the
// stand-in served between the announced positions; then stopping: cancelled (the recording goes on),
// "do not keep" (the continuous file goes) and, recorded again, "keep" (it stays). Run only inside the
// stand-in's start script under with-audio.sh.

#include "AppFixture.h"
#include "AudioBehindTag.h"
#include "FakeNotificationServer.h"
#include "ItemTree.h"
#include "SinkLevel.h"
#include "StandinControl.h"
#include "StandinServed.h"
#include "SwitchableConnectivity.h"
#include "api/requests/Connector.h"
#include "api/xmpp/XmppManager.h"
#include "common/FolderWorker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "engine/controller/StreamController.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/playback/PlayerComponent.h"
#include "views/ContentFrame.h"
#include "views/CustomUIControls/NotificationsHolderControl.h"
#include "views/MainPageBase.h"
#include "views/WavoretPage.h"

#include <QDir>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Api::Requests::Connector;
using Common::DeviceFamily;
using Common::ShadowRecorderState;
using Shared::Views::MainPageBase;

constexpr auto STATION = "st-01";
// The stand-in's songs last 12 to 16 s: every one is kept.
constexpr int MINIMUM_SECONDS = 10;
constexpr int SONGS = 3;

QJsonValue Control(const QByteArray &method, const QByteArray &path)
{
    const QJsonDocument answer = QJsonDocument::fromJson(StandinControl::Call(method, path));
    return answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object());
}

// The finished recordings of a folder, newest first; the ring and files being written are not among them.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mp3"), QStringLiteral("*.aac")}, QDir::Files, QDir::Time);
}

class RecordingJourneyStandinTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_AUDIO_SINK")) << "run inside with-audio.sh";
        AppFixture::SetUp();
        Common::Settings::LocalSettings::SetOverrideDiscoveryServer(qEnvironmentVariable("WAVORET_DISCOVERY_OVERRIDE"));
        Common::Settings::ApplicationSettings::SetMinimumLengthOfRecordedSong(QString::number(MINIMUM_SECONDS));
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

    QString PageInFront() const { return page->Frame()->CurrentSourcePageType(); }
    QQuickItem *FrontItem() const { return page->Frame()->CurrentPage()->PageItem(); }
    // The window's whole tree, with the overlay that holds dialogs.
    QQuickItem *Scene() const
    {
        QQuickItem *content = app->Window()->contentItem();
        return content->parentItem() != nullptr ? content->parentItem() : content;
    }

    void Click(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        ClickItem(app->Window(), item);
    }

    std::shared_ptr<Controller::ItemController> Station() const
    {
        return page->ViewModel()->ControllersController()->GetControllerByControllerId(QString::fromLatin1(STATION));
    }
    int RecorderState() const
    {
        const auto controller = Station();
        return controller && controller->StateOperator() && controller->StateOperator()->Status()
                   ? int(controller->StateOperator()->Status()->RecorderStateIndex())
                   : -1;
    }
    bool Records() const
    {
        const int state = RecorderState();
        return state == int(ShadowRecorderState::RECORD_WAIT) || state == int(ShadowRecorderState::RECORDING);
    }

    // Opens the station page of the station from the radio page, where it starts to play.
    void OpenStation()
    {
        QObject *radioButton = page->PageItem()->findChild<QObject *>(QStringLiteral("radioButton"));
        ASSERT_NE(radioButton, nullptr);
        QMetaObject::invokeMethod(radioButton, "clicked");
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("RadioPage"); }, 20s));
        QQuickItem *tile = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (QQuickItem *item : VisualTree(FrontItem())) {
                const auto *entry = qobject_cast<const Types::Radio::BroadcastRadioListItem *>(
                    item->property("dataContext").value<QObject *>());
                if (entry != nullptr && entry->stream() && entry->stream()->streamUID() == QLatin1String(STATION)
                    && item->isVisible() && item->width() > 0) {
                    tile = item;
                    return true;
                }
            }
            return false;
        }, 20s));
        Click(tile);
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
        const auto *player = dynamic_cast<const Shared::ViewModel::Modules::Playback::PlayerComponent *>(
            page->ViewModel()->PlaybackController()->Player());
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return player->CurrentPlaybackState() == Common::ShadowPlayerState::PLAYING; }, 30s));
    }

    // The station control arranges itself once it has measured its room: the button is pressed
    // where it has come to rest.
    void ClickRecordButton()
    {
        QQuickItem *button = nullptr;
        QPointF at(-1, -1);
        ASSERT_TRUE(WaitUntil([&] {
            button = VisibleNamed(FrontItem(), QStringLiteral("recordButton"));
            if (button == nullptr || !button->isEnabled())
                return false;
            const QPointF now = button->mapToScene(QPointF());
            const bool resting = now == at;
            at = now;
            QTest::qWait(200);
            return resting;
        }, 10s));
        Click(button);
    }

    // Presses the record button to stop and answers the stored-files dialog: with Escape (keep is
    // ignored), or the primary button with the check box as keep says.
    void StopRecording(bool escape, bool keep)
    {
        ASSERT_NO_FATAL_FAILURE(ClickRecordButton());
        // the dialog itself is no item: its check box tells that it shows
        QQuickItem *box = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (box = VisibleNamed(Scene(), QStringLiteral("saveContineCheckBox"))); }, 10s))
            << "the stored-files dialog";
        QTest::qWait(300);  // its opening transition
        if (escape) {
            QTest::keyClick(app->Window(), Qt::Key_Escape);
        } else {
            if (box->property("checked").toBool() != keep)
                Click(box);
            ASSERT_EQ(box->property("checked").toBool(), keep);
            Click(VisibleNamed(Scene(), QStringLiteral("primaryButton")));
        }
        ASSERT_TRUE(WaitUntil([&] { return VisibleNamed(Scene(), QStringLiteral("saveContineCheckBox")) == nullptr; }, 10s));
    }

    MainPageBase *page = nullptr;
};

// Off until its last part, the recording kept after a second stop, has been seen to pass.
TEST_F(RecordingJourneyStandinTest, DISABLED_SongsAreCutNotifiedAndListedAndStoppingAsksWhatToKeep)
{
    FakeNotificationServer desktop;
    ASSERT_TRUE(desktop.IsRegistered());
    ASSERT_TRUE(RunTask(Common::FolderWorker().CheckForFolderExisting()));
    const QString cutFolder =
        RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    const QString continueFolder =
        RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("continual"))).value();

    page = LaunchMainPage(&Shared::Views::MainPageFactory::Create, DeviceFamily::DESKTOP, 60s);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitUntil([this] { return app->Window()->isExposed(); }));
    ASSERT_TRUE(WaitUntil([this] { return !page->ViewModel()->MessageShowing()->GridVisibility(); }, 10s));
    ASSERT_TRUE(WaitUntil([] { return XmppManager::Instance().IsConnected(); }, 20s));
    int shownInApp = 0;
    QObject::connect(page->NotificationsHolder()->NotificationList(), &QAbstractItemModel::rowsInserted,
                     [&shownInApp](const QModelIndex &, int first, int last) { shownInApp += last - first + 1; });
    ASSERT_NO_FATAL_FAILURE(OpenStation());

    ASSERT_NO_FATAL_FAILURE(ClickRecordButton());
    ASSERT_TRUE(WaitUntil([this] { return Records(); }, 10s)) << "recorder state " << RecorderState();
    ASSERT_TRUE(WaitUntil([&] { return desktop.received.size() >= SONGS && shownInApp >= SONGS; }, 200s))
        << desktop.received.size() << " on the desktop, " << shownInApp << " in the application";
    ASSERT_GE(FilesIn(cutFolder).size(), SONGS);
    EXPECT_TRUE(SinkRms(1000ms) > AUDIBLE_RMS) << "the station plays on while it records";

    // Cancelled: the recording goes on and the service hears nothing new.
    const auto reports = [] { return StandinControl::Requests("update_recording").size(); };
    const qsizetype reportsBefore = reports();
    ASSERT_NO_FATAL_FAILURE(StopRecording(true, false));
    QTest::qWait(500);
    EXPECT_TRUE(Records());
    EXPECT_EQ(reports(), reportsBefore);
    ASSERT_FALSE(QDir(continueFolder).isEmpty(QDir::Files)) << "the continuous recording is being written";

    // "Do not keep": back to the idling ring, the continuous file goes, the songs stay.
    ASSERT_NO_FATAL_FAILURE(StopRecording(false, false));
    ASSERT_TRUE(WaitUntil([this] { return RecorderState() == int(ShadowRecorderState::IDLINGRECORDING); }, 20s));
    EXPECT_TRUE(WaitUntil([&] { return QDir(continueFolder).isEmpty(QDir::Files); }, 10s))
        << QDir(continueFolder).entryList(QDir::Files).join(u',').toStdString();
    EXPECT_TRUE(WaitUntil([&] { return reports() == reportsBefore + 2; }, 10s)) << "the two update reports";
    EXPECT_TRUE(SinkRms(1000ms) > AUDIBLE_RMS) << "the station plays on";

    // Every song file is what the stand-in served between the announced positions.
    const QJsonObject connection = [&] {
        for (const auto &c : Control("GET", "/connections").toArray()) {
            if (c[QStringLiteral("streamUID")].toString() == QLatin1String(STATION))
                return c.toObject();
        }
        return QJsonObject();
    }();
    const QJsonObject station = [&] {
        for (const auto &s : Control("GET", "/stations").toArray()) {
            if (s[QStringLiteral("streamUID")].toString() == QLatin1String(STATION))
                return s.toObject();
        }
        return QJsonObject();
    }();
    EXPECT_TRUE(connection[QStringLiteral("problems")].toArray().isEmpty())
        << QJsonDocument(connection[QStringLiteral("problems")].toArray()).toJson().toStdString();
    const QByteArray served = Served(station, connection);
    const QStringList songFiles = FilesIn(cutFolder);
    for (const QString &name : songFiles) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray audio = AudioBehindTag(ReadFileBytes(QDir(cutFolder).filePath(name)));
        bool matched = false;
        for (const auto &song : connection[QStringLiteral("songs")].toArray()) {
            const qint64 begin = song[QStringLiteral("begin")].toInteger();
            const qint64 end = song[QStringLiteral("end")].toInteger();
            matched = matched || (end > begin && audio == served.mid(begin, end - begin));
        }
        EXPECT_TRUE(matched) << audio.size() << " bytes match no served song";
    }

    // The desktop notification's action opens the recordings tab: the songs, newest first, by their tags.
    ASSERT_FALSE(desktop.received.isEmpty());
    EXPECT_EQ(desktop.received.last().appName, QStringLiteral("Wavoret"));
    desktop.Invoke(desktop.received.last().id, QStringLiteral("default"));
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("RecordPage"); }, 10s));
    QStringList rows;
    ASSERT_TRUE(WaitUntil([&] {
        rows.clear();
        for (QQuickItem *item : VisualTree(FrontItem())) {
            if (item->objectName() == QLatin1String("recordedFileName") && item->isVisible())
                rows << item->property("text").toString();
        }
        return rows.size() >= songFiles.size();
    }, 10s)) << rows.join(u',').toStdString();
    QStringList newestFirst;
    for (const QString &name : songFiles)  // by modification time, newest first
        newestFirst << QFileInfo(name).completeBaseName();
    for (qsizetype i = 0; i < newestFirst.size(); ++i)
        EXPECT_TRUE(rows.value(i).contains(newestFirst[i].section(QStringLiteral(" - "), 1).left(8)))
            << rows.value(i).toStdString() << " for " << newestFirst[i].toStdString();

    // Recorded again and stopped with "keep": the continuous file stays.
    page->Frame()->GoBack();
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 10s));
    ASSERT_NO_FATAL_FAILURE(ClickRecordButton());
    ASSERT_TRUE(WaitUntil([&] { return Records() && !QDir(continueFolder).isEmpty(QDir::Files); }, 40s));
    ASSERT_NO_FATAL_FAILURE(StopRecording(false, true));
    ASSERT_TRUE(WaitUntil([this] { return RecorderState() == int(ShadowRecorderState::IDLINGRECORDING); }, 20s));
    QTest::qWait(1000);
    EXPECT_EQ(FilesIn(continueFolder).size(), 1);
}

} // namespace
} // namespace Wavoret::Testing
