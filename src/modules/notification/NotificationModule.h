#pragma once
// Turns the recorder's "new song recorded" notice into a notification in the main page's overlay and
// one on the desktop, and opens the recordings page when the user asks for it from either. One
// process-wide instance; inactive (no notice received, adding and removing do nothing) until the main
// page's start activates it, then active for the life of the process.
//
// The notice comes on the recorder's thread, inside its lock: it is posted to the user interface
// thread and not waited for. Everything else runs on the user interface thread.

#include "INotificationsHolder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Platform {
class DesktopNotifications;
}

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::Modules::Notification {

class NotificationModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The process uses Instance; a test may make a module of its own.
    NotificationModule();
    ~NotificationModule() override;

    static NotificationModule &Instance();

    bool IsActive() const { return isActive; }
    // Null before activation and once the main page that held it is gone.
    INotificationsHolder *NotificationsHolder() const;

    // At every start of the main page: a new holder and view model replace the old ones; only the
    // first activation subscribes to the recorder's notices. Neither is owned.
    void ActivateModule(INotificationsHolder *notificationsHolder, WavoretViewModel *wavoretViewModel);

    void AddNotification(std::shared_ptr<Model::Notification::NotificationItem> item);
    void RemoveNotification(const Model::Notification::NotificationItem *item);
    // Empties the overlay and shows the recordings page.
    void NavigateToTheRecordPage();

    // On the recorder's thread; length in seconds.
    void Controller_NotifiesAboutNewSongRecorded(const QString &stationName, const QString &coverURL,
                                                 const QString &artist, const QString &title, qint64 length);

private:
    void ShowNewSong(const QString &stationName, const QString &coverURL, const QString &artist,
                     const QString &title, qint64 length);

    bool isActive = false;
    INotificationsHolder *notificationsHolder = nullptr;
    // the holder's own object, to know when it is gone
    QPointer<QObject> holderObject;
    QPointer<WavoretViewModel> wavoretViewModel;
    std::unique_ptr<Platform::DesktopNotifications> desktop;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Notification
