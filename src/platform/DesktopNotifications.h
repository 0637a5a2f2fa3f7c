#pragma once
// Notifications on the desktop through the notification server of the session bus
// (org.freedesktop.Notifications): a summary, a plain-text body and a default action, which the server
// reports back when the user clicks the notification. Without a bus or a server nothing is shown: the
// first failure is logged, later ones are not, and each new notification tries again.
//
// Used on the user interface thread.

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QDBusError;

namespace Wavoret::Platform {

class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kService = "org.freedesktop.Notifications";
    static constexpr const char *kObjectPath = "/org/freedesktop/Notifications";

    explicit DesktopNotifications(QString appName, QObject *parent = nullptr);

    // Returns at once; the server is asked on the bus.
    void Show(const QString &summary, const QString &body, const QString &defaultActionLabel);

Q_SIGNALS:
    // The user chose the default action of one of our notifications.
    void DefaultActionInvoked();

private slots:
    void OnActionInvoked(uint id, const QString &actionKey);
    void OnNotificationClosed(uint id, uint reason);

private:
    struct Pending {
        QString summary;
        QString body;
        QString actionLabel;
    };

    // The server says whether it reads markup in bodies before the first notification goes.
    void AskCapabilities();
    void Send(const Pending &notification);
    void ReportFailure(const QDBusError &error);

    const QString appName;
    bool subscribed = false;
    bool failureReported = false;
    bool asking = false;
    std::optional<bool> bodyMarkup;
    QList<Pending> pending;
    // ours that are still shown, newest last; a server that never reports closing keeps the list short
    QList<uint> shownIds;
};

} // namespace Wavoret::Platform
