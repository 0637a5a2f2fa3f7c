// Recording a station as a person does it in the running application, against the stand-in with
// its event channel and PulseAudio's null sink: the station page's record button while the station
// plays, songs cut where the service announces them, a notification per song in the application and
// on the desktop (a notification server of the test's own on the session bus), the recordings tab
// opened from the desktop notification with the songs newest first, each file byte for byte what the
// stand-in served between the announced positions; then stopping: cancelled (the recording goes on),
// "do not keep" (the continuous file goes) and, recorded again, "keep" (it stays). Run only inside the
// stand-in's start script under with-audio.sh.

#include "AudioBehindTag.h"
#include "FakeNotificationServer.h"
#include "StandinAppFixture.h"
#include "StandinServed.h"
#include "common/FolderWorker.h"
#include "common/settings/ApplicationSettings.h"
#include "engine/controller/StreamController.h"
#include "modules/controller/ControllersOperationModule.h"
#include "views/CustomUIControls/NotificationsHolderControl.h"

#include <QDir>
#include <QJsonDocument>

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Common::DeviceFamily;
using Common::ShadowRecorderState;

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

class RecordingJourneyStandinTest : public StandinAppFixture {
protected:
    void SetUp() override
    {
        StandinAppFixture::SetUp();
        Common::Settings::ApplicationSettings::SetMinimumLengthOfRecordedSong(QString::number(MINIMUM_SECONDS));
    }

    // The window's whole tree, with the overlay that holds dialogs.
    QQuickItem *Scene() const
    {
        QQuickItem *content = app->Window()->contentItem();
        return content->parentItem() != nullptr ? content->parentItem() : content;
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

    // Opens the station page from the radio page, where the station starts to play.
    void OpenStation()
    {
        ASSERT_NO_FATAL_FAILURE(OpenRadioPage());
        Click(Entry(QStringLiteral("Loop FM")));
        ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 20s));
        ASSERT_TRUE(PlaysAudibly(QString::fromLatin1(STATION)));
    }

    // The station control arranges itself once it has measured its room: the button is pressed
    // where it has come to rest, and once no blocking message lies over the window.
    void ClickRecordButton()
    {
        ASSERT_TRUE(WaitUntil([this] { return !page->ViewModel()->MessageShowing()->GridVisibility(); }, 10s));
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

};

TEST_F(RecordingJourneyStandinTest, SongsAreCutNotifiedAndListedAndStoppingAsksWhatToKeep)
{
    FakeNotificationServer desktop;
    ASSERT_TRUE(desktop.IsRegistered());
    ASSERT_TRUE(RunTask(Common::FolderWorker().CheckForFolderExisting()));
    const QString cutFolder =
        RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    const QString continueFolder =
        RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("continual"))).value();

    ASSERT_NO_FATAL_FAILURE(Launch(DeviceFamily::DESKTOP));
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
    Screenshot("RecordingJourneyStandinTest-recording");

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
    // Nothing is cut any more (the second of sound above let a last notice arrive): one notification per
    // song, in the application and on the desktop.
    EXPECT_EQ(desktop.received.size(), FilesIn(cutFolder).size());
    EXPECT_EQ(shownInApp, FilesIn(cutFolder).size());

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
    ASSERT_TRUE(WaitUntil([this] { return !page->ViewModel()->MessageShowing()->GridVisibility(); }, 10s));
    Screenshot("RecordingJourneyStandinTest-recordings");
    QStringList newestFirst;
    for (const QString &name : songFiles)  // by modification time, newest first
        newestFirst << QFileInfo(name).completeBaseName();
    for (qsizetype i = 0; i < newestFirst.size(); ++i)
        EXPECT_TRUE(rows.value(i).contains(newestFirst[i].section(QStringLiteral(" - "), 1).left(8)))
            << rows.value(i).toStdString() << " for " << newestFirst[i].toStdString();

    // Recorded again and stopped with "keep": the continuous file stays.
    page->Frame()->GoBack();
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("SingleRadioPage"); }, 10s));
    const auto header = page->ViewModel()->PlaybackController()->States()->HeaderUnit();
    ASSERT_TRUE(WaitUntil([&] { return header->ItemUid() == QLatin1String(STATION) && header->SingleView(); }, 10s))
        << "the station page shows the station again: " << header->ItemUid().toStdString();
    ASSERT_NO_FATAL_FAILURE(ClickRecordButton());
    ASSERT_TRUE(WaitUntil([&] { return Records() && !QDir(continueFolder).isEmpty(QDir::Files); }, 40s))
        << "recorder state " << RecorderState();
    ASSERT_NO_FATAL_FAILURE(StopRecording(false, true));
    ASSERT_TRUE(WaitUntil([this] { return RecorderState() == int(ShadowRecorderState::IDLINGRECORDING); }, 20s));
    QTest::qWait(1000);
    EXPECT_EQ(FilesIn(continueFolder).size(), 1);
}

} // namespace
} // namespace Wavoret::Testing
