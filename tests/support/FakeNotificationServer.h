#pragma once
// A desktop notification server of the test's own: registers org.freedesktop.Notifications on a
// connection of its own to the session bus, keeps every notification it is sent and can report that
// the user chose an action. Needs a private session bus (tests/support/with-audio.sh).

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace Wavoret::Testing {

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification {
        uint id;
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
    };

    // capabilities: what GetCapabilities answers ("body-markup" lets bodies carry markup)
    explicit FakeNotificationServer(QStringList capabilities = {QStringLiteral("body-markup")})
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notification-server"))),
          capabilities(std::move(capabilities))
    {
        registered = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
                     && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotificationServer() override
    {
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(bus.name());
    }

    bool IsRegistered() const { return registered; }

    // As a server does when the user clicks the notification.
    void Invoke(uint id, const QString &actionKey) { Q_EMIT ActionInvoked(id, actionKey); }

    QList<Notification> received;

public slots:
    QStringList GetCapabilities() const { return capabilities; }
    uint Notify(const QString &app_name, uint replaces_id, const QString &app_icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expire_timeout)
    {
        Q_UNUSED(replaces_id);
        Q_UNUSED(app_icon);
        Q_UNUSED(hints);
        Q_UNUSED(expire_timeout);
        received.append({nextId, app_name, summary, body, actions});
        return nextId++;
    }
    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion) const
    {
        vendor = QStringLiteral("Wavoret tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake-notification-server");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &action_key);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection bus;
    QStringList capabilities;
    bool registered = false;
    uint nextId = 1;
};

} // namespace Wavoret::Testing
