#pragma once
// What the notification module needs of the main page's notifications overlay, which lies above it.
// Used on the user interface thread.

#include <memory>

namespace Wavoret::Shared::Model::Notification {
class NotificationItem;
}

namespace Wavoret::Shared::ViewModel::Modules::Notification {

class INotificationsHolder {
public:
    virtual ~INotificationsHolder() = default;

    // The newest notification is listed first.
    virtual void AddNotification(std::shared_ptr<Model::Notification::NotificationItem> item) = 0;
    // Nothing for a notification that is not listed.
    virtual void RemoveNotification(const Model::Notification::NotificationItem *item) = 0;
    virtual void RemoveAllNotifications() = 0;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Notification
