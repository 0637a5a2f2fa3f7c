#pragma once
// The main page's overlay of songs just recorded, newest first. It fades in with each new one and out
// after a while, dropping them all when the fade ends; while the pointer rests on it, it stays and
// collects further ones. The notification module adds them; a notification's command removes it or,
// clicked, opens the recordings page.
//
// Used on the user interface thread.

#include "model/RecordListModel.h"
#include "modules/notification/INotificationsHolder.h"
#include "views/MarkupComponent.h"

#include <QPointer>

namespace Wavoret::Shared::Views {

class NotificationsHolderControl : public MarkupComponent,
                                   public ViewModel::Modules::Notification::INotificationsHolder {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Model::RecordListModel *NotificationList READ NotificationList CONSTANT)

public:
    using NotificationItem = Model::Notification::NotificationItem;

    explicit NotificationsHolderControl(QQmlEngine &engine);

    Wavoret::Model::RecordListModel *NotificationList() { return &notificationList; }
    // The pointer rests on the overlay while it shows notifications.
    bool IsPointerEntered() const { return pointerEntered; }

    void AddNotification(std::shared_ptr<NotificationItem> item) override;
    void RemoveNotification(const NotificationItem *item) override;
    void RemoveAllNotifications() override;
    // The oldest one.
    void RemoveLast();
    void MakeVisible();
    void MakeCollapsed();

    // "mm:ss", or "hh:mm:ss" from an hour on; empty for an unknown length.
    Q_INVOKABLE QString LengthText(int seconds) const;

public slots:
    void Control_Loaded();
    void Control_PointerEntered();
    void Control_PointerExited();
    void ShowAnimation_Completed() {}
    void HideAnimation_Completed();

protected:
    void Connect() override;

private:
    void SetVisible(bool visible);

    Wavoret::Model::RecordListModel notificationList;
    QPointer<QObject> showAnimation;
    QPointer<QObject> hideAnimation;
    bool pointerEntered = false;
};

} // namespace Wavoret::Shared::Views
