#pragma once
// One in-application notice of a song that the recorder has just cut out: its texts, cover and length,
// and the command the notice runs when the user opens or closes it. Used on the user interface thread.

#include "model/Record.h"

namespace Wavoret::Shared::Command::Notification {
class NotificationItemCommand;
}
Q_MOC_INCLUDE("modules/command/notification/NotificationItemCommand.h")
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
    Q_PROPERTY(Wavoret::Shared::Command::Notification::NotificationItemCommand *NotificationCommand READ
                   NotificationCommand CONSTANT)

public:
    // The command acts on that module; null: the process's module.
    explicit NotificationItem(ViewModel::Modules::Notification::NotificationModule *module = nullptr);

    Command::Notification::NotificationItemCommand *NotificationCommand() const { return notificationCommand; }

private:
    Command::Notification::NotificationItemCommand *notificationCommand;
};

} // namespace Wavoret::Shared::Model::Notification
