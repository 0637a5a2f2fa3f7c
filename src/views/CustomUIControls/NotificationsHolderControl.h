#pragma once
// The backend of the main page's overlay of songs just recorded, newest first. It fades in with each
// new one and out after a while, dropping them all when the fade ends; while the pointer rests on it,
// it stays and collects further ones. The notification module adds them; a notification's command
// removes it or, clicked, opens the recordings page. The main page owns it and its markup declares the
// overlay (NotificationsHolderControl.qml), which runs the fades it asks for.
//
// Used on the user interface thread.

#include "model/RecordListModel.h"
#include "modules/notification/INotificationsHolder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class NotificationsHolderControl : public QObject, public ViewModel::Modules::Notification::INotificationsHolder {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotificationsHolderControlBackend)
    QML_UNCREATABLE("the main page owns it")
    Q_PROPERTY(Wavoret::Model::RecordListModel *NotificationList READ NotificationList CONSTANT)
    Q_PROPERTY(bool Shown READ Shown NOTIFY ShownChanged)
    // The console's larger look.
    Q_PROPERTY(bool Large READ Large CONSTANT)

public:
    using NotificationItem = Model::Notification::NotificationItem;

    // Collapsed; the device family is read here.
    explicit NotificationsHolderControl(QObject *parent = nullptr);

    Wavoret::Model::RecordListModel *NotificationList() { return &notificationList; }
    bool Shown() const { return shown; }
    bool Large() const { return large; }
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
    void Control_PointerEntered();
    void Control_PointerExited();
    void ShowAnimation_Completed() {}
    void HideAnimation_Completed();

Q_SIGNALS:
    void ShownChanged();
    // The fade in from where the overlay is, the fade out from the beginning (its wait first), and
    // the overlay held fully shown with its fade out stopped.
    void showRequested();
    void hideRequested();
    void holdRequested();

private:
    void SetShown(bool value);

    Wavoret::Model::RecordListModel notificationList;
    const bool large;
    bool shown = false;
    bool pointerEntered = false;
};

} // namespace Wavoret::Shared::Views
