/*
 * Builds a notice with its command, which gets the given module, or the process's one for null,
 * and the notice itself, still under construction at that moment.
 */
#include "NotificationItem.h"

#include "modules/command/notification/NotificationItemCommand.h"
#include "modules/notification/NotificationModule.h"

namespace Wavoret::Shared::Model::Notification {

using ViewModel::Modules::Notification::NotificationModule;

NotificationItem::NotificationItem(NotificationModule *module)
    : notificationCommand(new Command::Notification::NotificationItemCommand(
          module != nullptr ? *module : NotificationModule::Instance(), this))
{
}

} // namespace Wavoret::Shared::Model::Notification
