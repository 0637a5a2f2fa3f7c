// The notification module: nothing before its activation; a new song raised on the recorder's thread
// becomes one notification on the user interface thread and one on the desktop, without the recorder
// waiting; the notification's command and the desktop notification's default action open the
// recordings page. Runs inside a D-Bus session of its own (tests/support/with-audio.sh).

#include "FakeNotificationServer.h"
#include "MessageCapture.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "modules/command/notification/NotificationItemCommand.h"
#include "modules/model/notification/NotificationItem.h"
#include "modules/notification/NotificationModule.h"
#include "viewmodels/WavoretViewModel.h"
#include "../viewmodels/FakeFrame.h"

#include "engine/state/ControllerStatusUpdater.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Controller::ControllerStatusUpdater;
using Shared::Model::Notification::NotificationItem;
using Shared::ViewModel::WavoretViewModel;
using Shared::ViewModel::Modules::Notification::INotificationsHolder;
using Shared::ViewModel::Modules::Notification::NotificationModule;

const QString kRecordPage = QStringLiteral("RecordPage");

// Takes down what the module asks of the overlay, and on which thread.
class FakeHolder : public QObject, public INotificationsHolder {
public:
    void AddNotification(std::shared_ptr<NotificationItem> item) override
    {
        addedOnMainThread.append(QThread::currentThread() == QCoreApplication::instance()->thread());
        added.append(std::move(item));
    }
    void RemoveNotification(const NotificationItem *item) override { removed.append(item); }
    void RemoveAllNotifications() override { ++clearings; }

    QList<std::shared_ptr<NotificationItem>> added;
    QList<bool> addedOnMainThread;
    QList<const NotificationItem *> removed;
    int clearings = 0;
};

struct Song {
    QString station;
    QString cover;
    QString artist;
    QString title;
    qint64 length;
};

void Raise(const Song &song)
{
    ControllerStatusUpdater::Instance().NotifyAboutNewSongRecorded(song.station, song.cover, song.artist, song.title,
                                                                   song.length);
}

const Song kFirst{QStringLiteral("Standin FM"), QStringLiteral("https://img.example.org/1.jpg"),
                  QStringLiteral("The Loopbacks"), QStringLiteral("Localhost Blues"), (qint64(7) << 32) + 215};
const Song kSecond{QStringLiteral("Radio \u00e4"), QString(), QStringLiteral("Tom & Jerry <b>"),
                   QStringLiteral("Cats & Dogs"), qint64(1) << 32};

class NotificationModuleTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        vm = std::make_unique<WavoretViewModel>();
        vm->FrameNavigator()->ActivateModule(&frame, nullptr, {{FrameName::RECORD, kRecordPage}});
    }
    void TearDown() override
    {
        vm.reset();
        TempHomeTest::TearDown();
    }

    void Activate() { module.ActivateModule(&holder, vm.get()); }

    // The record page, shown with (root view model, no answer, empty text).
    void ExpectRecordPageShown(int times) const
    {
        ASSERT_EQ(frame.visits.size(), times);
        for (const FakeFrame::Visit &visit : frame.visits) {
            EXPECT_EQ(visit.pageType, kRecordPage);
            EXPECT_EQ(visit.parameter.ViewModel, vm.get());
            EXPECT_EQ(visit.parameter.Answer, nullptr);
            EXPECT_TRUE(visit.parameter.PageKey.isEmpty() && !visit.parameter.PageKey.isNull());
        }
    }

    FakeFrame frame;
    std::unique_ptr<WavoretViewModel> vm;
    FakeHolder holder;
    NotificationModule module;
};

TEST_F(NotificationModuleTest, BeforeActivationNothingIsReceivedAddedRemovedOrOpened)
{
    auto item = std::make_shared<NotificationItem>(&module);
    module.AddNotification(item);
    module.RemoveNotification(item.get());
    module.NavigateToTheRecordPage();
    EXPECT_FALSE(item->NotificationCommand()->CanExecute(QVariant()));
    item->NotificationCommand()->Execute(QVariant::fromValue<QObject *>(item.get()));
    item->NotificationCommand()->Execute(kRecordPage);
    // A song raised before the activation is not received, not even once the module is active.
    Raise(kFirst);
    Activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(holder.added.isEmpty());
    EXPECT_TRUE(holder.removed.isEmpty());
    EXPECT_EQ(holder.clearings, 0);
    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(NotificationModuleTest, SongsFromTheRecorderThreadArriveOnTheUserInterfaceThreadWithoutHoldingIt)
{
    // A second start of the main page replaces the holder but does not subscribe twice.
    FakeHolder firstHolder;
    module.ActivateModule(&firstHolder, vm.get());
    Activate();

    // The recorder's thread ends while the user interface thread is not running its loop: it did not
    // wait for the notification.
    std::unique_ptr<QThread> recorder(QThread::create([] {
        Raise(kFirst);
        Raise(kSecond);
    }));
    recorder->start();
    EXPECT_TRUE(recorder->wait(QDeadlineTimer(10000)));
    EXPECT_TRUE(holder.added.isEmpty());

    ASSERT_TRUE(WaitUntil([&] { return holder.added.size() >= 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(holder.added.size(), 2);
    EXPECT_TRUE(firstHolder.added.isEmpty());
    EXPECT_EQ(holder.addedOnMainThread, (QList<bool>{true, true}));
    const struct {
        const Song &song;
        int lengthInSeconds;  // the low 32 bits of the recorder's length
    } rows[] = {{kFirst, 215}, {kSecond, 0}};
    for (int i = 0; i < 2; ++i) {
        const NotificationItem &item = *holder.added[i];
        const Song &song = rows[i].song;
        EXPECT_EQ(item.Title(), song.title);
        EXPECT_EQ(item.Artist(), song.artist);
        EXPECT_EQ(item.FileTakenFromResource(), song.station);
        EXPECT_EQ(item.CoverURL(), song.cover);
        EXPECT_EQ(item.FileLengthInSeconds(), rows[i].lengthInSeconds);
        EXPECT_EQ(item.thread(), QCoreApplication::instance()->thread());
        EXPECT_TRUE(item.NotificationCommand()->CanExecute(QVariant()));
    }
}

TEST_F(NotificationModuleTest, TheCommandRemovesItsNotificationOrOpensTheRecordPage)
{
    Activate();
    auto item = std::make_shared<NotificationItem>(&module);
    QObject stranger;
    const struct {
        const char *name;
        QVariant parameter;
        bool removes;
        bool opens;
    } rows[] = {
        {"the notification", QVariant::fromValue<QObject *>(item.get()), true, false},
        {"a text", kRecordPage, false, true},
        {"an empty text", QStringLiteral(""), false, false},
        {"nothing", QVariant(), false, false},
        {"another object", QVariant::fromValue<QObject *>(&stranger), false, false},
        {"a number", 7, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        holder.removed.clear();
        holder.clearings = 0;
        frame.visits.clear();
        item->NotificationCommand()->Execute(row.parameter);
        EXPECT_EQ(holder.removed, row.removes ? QList<const NotificationItem *>{item.get()}
                                              : QList<const NotificationItem *>{});
        // Opening the page empties the overlay first.
        EXPECT_EQ(holder.clearings, row.opens ? 1 : 0);
        ExpectRecordPageShown(row.opens ? 1 : 0);
    }
}

TEST_F(NotificationModuleTest, EachSongGoesToTheDesktopAndItsDefaultActionOpensTheRecordPage)
{
    const struct {
        const char *name;
        QStringList capabilities;
        QString secondBody;
    } servers[] = {
        // Outside texts never reach a server that reads markup as markup.
        {"markup", {QStringLiteral("body-markup")}, QStringLiteral("Tom &amp; Jerry &lt;b&gt;\nRadio \u00e4")},
        {"plain", {}, QStringLiteral("Tom & Jerry <b>\nRadio \u00e4")},
    };
    for (const auto &server : servers) {
        SCOPED_TRACE(server.name);
        frame.visits.clear();
        FakeNotificationServer notifications(server.capabilities);
        ASSERT_TRUE(notifications.IsRegistered());
        FakeHolder overlay;
        NotificationModule desktopModule;
        desktopModule.ActivateModule(&overlay, vm.get());

        Raise(kFirst);
        Raise(kSecond);
        ASSERT_TRUE(WaitUntil([&] { return notifications.received.size() >= 2; }));
        QCoreApplication::processEvents();
        ASSERT_EQ(notifications.received.size(), 2);
        const auto &first = notifications.received[0];
        EXPECT_EQ(first.appName, QStringLiteral("Wavoret"));
        EXPECT_EQ(first.summary, kFirst.title);
        EXPECT_EQ(first.body, QStringLiteral("The Loopbacks\nStandin FM"));
        ASSERT_GE(first.actions.size(), 2);
        EXPECT_EQ(first.actions[0], QStringLiteral("default"));
        EXPECT_FALSE(first.actions[1].isEmpty());
        EXPECT_EQ(notifications.received[1].summary, kSecond.title);
        EXPECT_EQ(notifications.received[1].body, server.secondBody);

        // Another action, and a notification that is not ours, open nothing; the signals arrive in order.
        notifications.Invoke(first.id, QStringLiteral("other"));
        notifications.Invoke(first.id + 100, QStringLiteral("default"));
        notifications.Invoke(notifications.received[1].id, QStringLiteral("default"));
        ASSERT_TRUE(WaitUntil([&] { return !frame.visits.isEmpty(); }));
        QCoreApplication::processEvents();
        ExpectRecordPageShown(1);
        EXPECT_EQ(overlay.clearings, 1);
    }
}

TEST_F(NotificationModuleTest, WithoutANotificationServerTheFailureIsLoggedOnceAndTheNextSongTriesAgain)
{
    MessageCapture messages;
    Activate();
    const QString failure = QStringLiteral("no desktop notifications");
    // A round trip on the bus: the answers to what was sent before it have come once it returns.
    const auto settle = [] {
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        QCoreApplication::processEvents();
    };
    Raise(kFirst);
    ASSERT_TRUE(WaitUntil([&] { return MessageCapture::Count(failure) >= 1; }));
    Raise(kSecond);
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(MessageCapture::Count(failure), 1);
    EXPECT_EQ(holder.added.size(), 2);

    FakeNotificationServer notifications;
    ASSERT_TRUE(notifications.IsRegistered());
    Raise(kFirst);
    ASSERT_TRUE(WaitUntil([&] { return notifications.received.size() == 1; }));
    EXPECT_EQ(MessageCapture::Count(failure), 1);
}

} // namespace
} // namespace Wavoret::Testing
