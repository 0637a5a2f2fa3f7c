/*
 * Checks that the four kinds of event raised by the process-wide status updater run on the thread
 * that publishes them and carry their arguments unchanged. Each table row pairs a subscription
 * with a publishing call and the expected arguments written out as text. The loop subscribes on
 * the main thread, publishes from a pool thread, waits for that thread, and then compares the
 * thread and text noted by the subscriber. The subscription has to come before the publishing
 * call, and the wait before the comparison.
 */
#include "engine/state/ControllerStatusUpdater.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

using namespace Wavoret::Common;
using Wavoret::Controller::ControllerStatusUpdater;
using Wavoret::Types::LivingItems::ControllerStatus;

// Each event reaches a subscriber that lives on the main thread on the pool thread that raised it,
// with its arguments unchanged.
TEST(ControllerStatusUpdater, EventsRunOnThePublishersThread)
{
    // The arguments are flattened into one string, so events with different signatures share one
    // comparison. A thread that is still null means that the event never arrived.
    struct Seen {
        QThread *thread = nullptr;
        QString arguments;
    };
    using Subscribe = std::function<QMetaObject::Connection(ControllerStatusUpdater &, QObject &, Seen &)>;
    // `subscribe` returns its connection so that the loop can cut it before `seen` goes out of
    // scope.
    struct Case {
        const char *name;
        Subscribe subscribe;
        std::function<void(ControllerStatusUpdater &)> publish;
        QString expected;
    };
    const auto record = std::make_shared<ControllerStatus>();
    record->set_ControllerId(QStringLiteral("stream-7"));
    using U = ControllerStatusUpdater;

    const Case cases[] = {
        {"status changed",
         [](U &u, QObject &context, Seen &seen) {
             // The context object lives on the main thread. An automatic connection would queue
             // the call there, and it would not run while the main thread is blocked waiting for
             // the publisher.
             return QObject::connect(&u, &U::OnControllerStatusWasChanged, &context,
                                     [&seen](const std::shared_ptr<ControllerStatus> &status, UpdateType type) {
                                         // The record's address is part of the text, so a copy
                                         // with the same id would still fail the comparison.
                                         seen = {QThread::currentThread(),
                                                 QStringLiteral("%1 %2 %3")
                                                     .arg(status->ControllerId())
                                                     .arg(int(type))
                                                     .arg(quintptr(status.get()))};
                                     },
                                     Qt::DirectConnection);
         },
         [record](U &u) { u.UpdateControllerStatus(record, UpdateType::RECORDER); },
         QStringLiteral("stream-7 3 %1").arg(quintptr(record.get()))},
        {"new file",
         [](U &u, QObject &context, Seen &seen) {
             return QObject::connect(&u, &U::OnControllerRequiresAboutNewFile, &context,
                                     [&seen](ControllerType type, bool updateOngoing) {
                                         seen = {QThread::currentThread(),
                                                 QStringLiteral("%1 %2").arg(int(type)).arg(updateOngoing ? "true" : "false")};
                                     },
                                     Qt::DirectConnection);
         },
         [](U &u) { u.NotifyAboutNewFileCreated(ControllerType::RADIO, true); }, QStringLiteral("1 true")},
        {"refresh needed",
         [](U &u, QObject &context, Seen &seen) {
             return QObject::connect(&u, &U::OnControllerRequiresAboutRefreshNeeded, &context,
                                     [&seen](ControllerType type) {
                                         seen = {QThread::currentThread(), QString::number(int(type))};
                                     },
                                     Qt::DirectConnection);
         },
         [](U &u) { u.NotifyAboutRefreshNeeded(ControllerType::EPISODE); }, QStringLiteral("2")},
        {"new song",
         [](U &u, QObject &context, Seen &seen) {
             return QObject::connect(
                 &u, &U::OnControllerNotifiesAboutNewSongRecorded, &context,
                 [&seen](const QString &station, const QString &cover, const QString &artist, const QString &title,
                         qint64 length) {
                     seen = {QThread::currentThread(),
                             QStringList{station, cover, artist, title, QString::number(length)}.join(u'|')};
                 },
                 Qt::DirectConnection);
         },
         [](U &u) {
             // The length is above 4294967296, so passing it through a 32-bit integer anywhere on
             // the way would change the number. The station name holds a non-ASCII letter for the
             // same kind of check on text.
             u.NotifyAboutNewSongRecorded(QStringLiteral("Radio Ö"), QStringLiteral("http://x/c.png"),
                                          QStringLiteral("Artist"), QStringLiteral("Title"), 5000000000LL);
         },
         QStringLiteral("Radio Ö|http://x/c.png|Artist|Title|5000000000")},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QObject context;
        Seen seen;
        const QMetaObject::Connection connection = c.subscribe(ControllerStatusUpdater::Instance(), context, seen);

        std::promise<QThread *> published;
        // The promise is fulfilled after the publishing call has returned, so a direct subscriber
        // has finished writing `seen` by then.
        QThreadPool::globalInstance()->start([&c, &published] {
            c.publish(ControllerStatusUpdater::Instance());
            published.set_value(QThread::currentThread());
        });
        // Blocks the main thread without running its event loop. It also orders the pool thread's
        // writes to `seen` before the reads below, so no lock is needed.
        QThread *const publisher = published.get_future().get();
        QObject::disconnect(connection);

        // Makes sure that the call really came from another thread; otherwise the next check would
        // prove nothing.
        EXPECT_NE(publisher, QThread::currentThread());
        EXPECT_EQ(seen.thread, publisher) << "delivered at once, not queued to the subscriber's thread";
        EXPECT_EQ(seen.arguments, c.expected);
    }
}
