#pragma once
// One in-application notice of a song that the recorder has just cut out: its texts, cover and length,
// and the command the notice runs when the user opens or closes it. Used on the user interface thread.

#include "model/Record.h"

namespace Wavoret::Shared::Command::Notification {
class NotificationItemCommand;
}
namespace Wavoret::Shared::ViewModel::Modules::Notification {
class NotificationModule;
}

namespace Wavoret::Shared::Model::Notification {

class NotificationItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(NotificationItem, Wavoret::Model::Record, "Wavoret.Shared.Model.Notification",
        // notifying only so that bindings to them are allowed; nothing changes them once shown
        notifying(QString, Title, {}),
        notifying(QString, Artist, {}),
        // the station the song was recorded from
        notifying(QString, FileTakenFromResource, {}),
        notifying(QString, CoverURL, {}),
        notifying(int, FileLengthInSeconds, 0))
    Q_PROPERTY(QObject *NotificationCommand READ NotificationCommandObject CONSTANT)

public:
    // The command acts on that module; null: the process's module.
    explicit NotificationItem(ViewModel::Modules::Notification::NotificationModule *module = nullptr);

    Command::Notification::NotificationItemCommand *NotificationCommand() const { return notificationCommand; }

private:
    QObject *NotificationCommandObject() const;

    Command::Notification::NotificationItemCommand *notificationCommand;
};

} // namespace Wavoret::Shared::Model::Notification
