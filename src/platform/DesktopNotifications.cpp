/*
 * Sends notifications over the session bus without blocking and turns a click on one of them into
 * DefaultActionInvoked. Show sends directly once bodyMarkup holds an answer; until then it queues
 * in pending while AskCapabilities asks the server, whose reply sends the queue in order. A failed
 * Notify clears bodyMarkup, so the next Show asks anew. The ids that Notify returns are kept in
 * shownIds, against which incoming signals are checked.
 */
#include "DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

#include <utility>

namespace Wavoret::Platform {

namespace {
Q_LOGGING_CATEGORY(lcNotifications, "wavoret.platform.notifications")

const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// With a 65th id the oldest is dropped, and a click on that notification is then ignored.
constexpr qsizetype kShownIdsLimit = 64;

QDBusMessage Call(const QString &method)
{
    return QDBusMessage::createMethodCall(QLatin1String(DesktopNotifications::kService),
                                          QLatin1String(DesktopNotifications::kObjectPath), kInterface, method);
}

} // namespace

DesktopNotifications::DesktopNotifications(QString appName, QObject *parent)
    : QObject(parent), appName(std::move(appName))
{
}

void DesktopNotifications::Show(const QString &summary, const QString &body, const QString &defaultActionLabel)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        ReportFailure(bus.lastError());
        return;
    }
    // Subscribing comes before the first send, so that an early click is not missed. If it fails,
    // the notification still goes out and the next Show tries again.
    if (!subscribed) {
        subscribed = bus.connect(QLatin1String(kService), QLatin1String(kObjectPath), kInterface,
                                 QStringLiteral("ActionInvoked"), this, SLOT(OnActionInvoked(uint, QString)))
                     && bus.connect(QLatin1String(kService), QLatin1String(kObjectPath), kInterface,
                                    QStringLiteral("NotificationClosed"), this,
                                    SLOT(OnNotificationClosed(uint, uint)));
    }
    const Pending notification{summary, body, defaultActionLabel};
    // This tests whether the server has answered, not what it said: a stored false also sends at
    // once.
    if (bodyMarkup) {
        Send(notification);
        return;
    }
    pending.append(notification);
    AskCapabilities();
}

void DesktopNotifications::AskCapabilities()
{
    // One question serves every notification queued while it is under way.
    if (asking) {
        return;
    }
    asking = true;
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        asking = false;
        const QDBusPendingReply<QStringList> reply = *call;
        // The queue is emptied on both paths: after an error the waiting notifications are
        // dropped, not kept for a later try.
        const QList<Pending> waiting = std::exchange(pending, {});
        if (reply.isError()) {
            ReportFailure(reply.error());
            return;
        }
        bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        for (const Pending &notification : waiting) {
            Send(notification);
        }
    });
}

// Needs an answer in bodyMarkup, which is read here without a test. With markup, "<b>" in a body
// goes out as "&lt;b&gt;" and is shown as typed. The 0 asks for a new notification instead of
// replacing one, and -1 leaves the display time to the server.
void DesktopNotifications::Send(const Pending &notification)
{
    QDBusMessage call = Call(QStringLiteral("Notify"));
    // Titles and station names come from outside: a server that reads markup gets them escaped.
    call << appName << uint(0) << QStringLiteral("media-record") << notification.summary
         << (*bodyMarkup ? notification.body.toHtmlEscaped() : notification.body)
         << QStringList{kDefaultAction, notification.actionLabel} << QVariantMap() << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *sent) {
        sent->deleteLater();
        const QDBusPendingReply<uint> reply = *sent;
        if (reply.isError()) {
            // The server may have gone: ask again before the next one.
            bodyMarkup.reset();
            ReportFailure(reply.error());
            return;
        }
        shownIds.append(reply.value());
        if (shownIds.size() > kShownIdsLimit) {
            shownIds.removeFirst();
        }
    });
}

void DesktopNotifications::OnActionInvoked(uint id, const QString &actionKey)
{
    // Signals can also concern notifications of other programs, so the id must be one that Notify
    // gave us.
    if (actionKey == kDefaultAction && shownIds.contains(id)) {
        Q_EMIT DefaultActionInvoked();
    }
}

void DesktopNotifications::OnNotificationClosed(uint id, uint)
{
    shownIds.removeAll(id);
}

void DesktopNotifications::ReportFailure(const QDBusError &error)
{
    // The flag is not cleared again, so each object logs one warning in its lifetime, whichever
    // step failed.
    if (!failureReported) {
        failureReported = true;
        qCWarning(lcNotifications).noquote()
            << "DesktopNotifications : no desktop notifications : " + error.name() + QStringLiteral(" : ") + error.message();
    }
}

} // namespace Wavoret::Platform
