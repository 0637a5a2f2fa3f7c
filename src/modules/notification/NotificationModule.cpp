/*
 * A finished recording is shown in two places, as an item given to the overlay's holder and as a
 * desktop notification. The recorder's signal runs its handler on the emitting thread; the handler
 * queues ShowNewSong to this object's own thread, and ShowNewSong builds both notices. The desktop
 * notice's default action comes back through NavigateToTheRecordPage. ActivateModule has to run
 * first, because it makes the signal connection and supplies the holder and the view model.
 */
#include "NotificationModule.h"

#include "modules/model/notification/NotificationItem.h"
#include "viewmodels/WavoretViewModel.h"

#include "common/Localization.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QStringList>

namespace Wavoret::Shared::ViewModel::Modules::Notification {

using Common::Localization;
using Model::Notification::NotificationItem;

NotificationModule::NotificationModule()
    : desktop(std::make_unique<Platform::DesktopNotifications>(QStringLiteral("Wavoret")))
{
    // Notices are posted to this object: it lives on the user interface thread whoever made it.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Qt lets an object be pushed to another thread only from the thread it lives in, so the
        // move is done here, while the creating thread still owns it.
        moveToThread(app->thread());
        // moveToThread takes only child objects along; this one is held by a smart pointer and
        // needs its own move.
        desktop->moveToThread(app->thread());
    }
    connect(desktop.get(), &Platform::DesktopNotifications::DefaultActionInvoked, this,
            &NotificationModule::NavigateToTheRecordPage);
}

// Defined here because the header only forward-declares DesktopNotifications, and unique_ptr needs
// the complete type to delete it.
NotificationModule::~NotificationModule() = default;

NotificationModule &NotificationModule::Instance()
{
    // Never destroyed: it lives as long as the process, past the bus and the application object.
    static auto *module = new NotificationModule;
    return *module;
}

INotificationsHolder *NotificationModule::NotificationsHolder() const
{
    // The raw interface pointer cannot tell that its object has died, but the QPointer beside it
    // turns null. A holder that is not a QObject therefore counts as absent from the start.
    return holderObject ? notificationsHolder : nullptr;
}

void NotificationModule::ActivateModule(INotificationsHolder *holder, WavoretViewModel *viewModel)
{
    notificationsHolder = holder;
    holderObject = dynamic_cast<QObject *>(holder);
    wavoretViewModel = viewModel;
    // A second connection would run the handler twice for each recording, so later activations
    // only swap the pointers.
    if (!isActive) {
        // Direct: the recorder's thread runs the handler, which only posts.
        connect(&Wavoret::Controller::ControllerStatusUpdater::Instance(),
                &Wavoret::Controller::ControllerStatusUpdater::OnControllerNotifiesAboutNewSongRecorded, this,
                &NotificationModule::Controller_NotifiesAboutNewSongRecorded, Qt::DirectConnection);
    }
    isActive = true;
}

void NotificationModule::AddNotification(std::shared_ptr<NotificationItem> item)
{
    // With no holder the item is simply released on return.
    if (INotificationsHolder *holder = isActive ? NotificationsHolder() : nullptr) {
        holder->AddNotification(std::move(item));
    }
}

void NotificationModule::RemoveNotification(const NotificationItem *item)
{
    if (INotificationsHolder *holder = isActive ? NotificationsHolder() : nullptr) {
        holder->RemoveNotification(item);
    }
}

void NotificationModule::NavigateToTheRecordPage()
{
    if (!isActive) {
        return;
    }
    // The holder and the view model are tested separately, so navigation still happens when the
    // overlay is gone.
    if (INotificationsHolder *holder = NotificationsHolder()) {
        holder->RemoveAllNotifications();
    }
    if (wavoretViewModel) {
        wavoretViewModel->FrameNavigator()->NavigateTo(
            Common::FrameName::RECORD, NavigationTriple{wavoretViewModel.data(), nullptr, QStringLiteral("")});
    }
}

// The lambda copies the strings, since the references may be dead by the time the queued call
// runs.
void NotificationModule::Controller_NotifiesAboutNewSongRecorded(const QString &stationName, const QString &coverURL,
                                                                 const QString &artist, const QString &title,
                                                                 qint64 length)
{
    // The recorder holds its lock here: it must not wait for the user interface thread.
    QMetaObject::invokeMethod(
        this, [this, stationName, coverURL, artist, title, length] { ShowNewSong(stationName, coverURL, artist, title, length); },
        Qt::QueuedConnection);
}

void NotificationModule::ShowNewSong(const QString &stationName, const QString &coverURL, const QString &artist,
                                     const QString &title, qint64 length)
{
    auto item = std::make_shared<NotificationItem>(this);
    item->set_Title(title);
    item->set_Artist(artist);
    item->set_FileTakenFromResource(stationName);
    item->set_CoverURL(coverURL);
    // Keeps the low 32 bits: 215 stays 215, and 4294967301 becomes 5.
    item->set_FileLengthInSeconds(static_cast<qint32>(static_cast<quint32>(length)));
    AddNotification(std::move(item));

    // Empty parts are skipped so that no blank line appears: without an artist the body is just
    // the station name.
    QStringList body;
    for (const QString &line : {artist, stationName}) {
        if (!line.isEmpty()) {
            body << line;
        }
    }
    desktop->Show(title.isEmpty() ? Localization::GetString(QStringLiteral("notification_newSongRecorded")) : title,
                  body.join(QLatin1Char('\n')), Localization::GetString(QStringLiteral("notification_openRecordings")));
}

} // namespace Wavoret::Shared::ViewModel::Modules::Notification
