#include "NotificationItemCommand.h"

#include "modules/model/notification/NotificationItem.h"
#include "modules/notification/NotificationModule.h"

namespace Wavoret::Shared::Command::Notification {

using Model::Notification::NotificationItem;

NotificationItemCommand::NotificationItemCommand(ViewModel::Modules::Notification::NotificationModule &module,
                                                 QObject *parent)
    : ICommand(parent), module(&module)
{
}

bool NotificationItemCommand::CanExecute(const QVariant &) const
{
    return module && module->IsActive();
}

void NotificationItemCommand::Execute(const QVariant &parameter)
{
    if (!CanExecute(parameter)) {
        return;
    }
    // A text is only a text: a notification converts to one (its object name) and must not open the page.
    if (parameter.typeId() == QMetaType::QString) {
        if (!parameter.toString().isEmpty()) {
            module->NavigateToTheRecordPage();
        }
    } else if (auto *item = qobject_cast<NotificationItem *>(parameter.value<QObject *>())) {
        module->RemoveNotification(item);
    }
}

} // namespace Wavoret::Shared::Command::Notification
