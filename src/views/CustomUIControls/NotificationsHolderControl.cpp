/*
 * Keeps the list of notifications in step with the fades that the markup runs. An addition shows
 * the overlay, then asks for a fade in and a delayed fade out; HideAnimation_Completed, called
 * when that ends, empties the list and collapses the overlay. While pointerEntered is set,
 * additions only go into the list.
 */
#include "NotificationsHolderControl.h"

#include "common/settings/LocalSettings.h"
#include "modules/model/notification/NotificationItem.h"
#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Views {

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

} // namespace

NotificationsHolderControl::NotificationsHolderControl(QObject *parent)
    : QObject(parent), notificationList(NotificationItem::staticMetaObject),
      large(Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::XBOX)
{
}

void NotificationsHolderControl::SetShown(bool value)
{
    shown = value;
    Q_EMIT ShownChanged();
}

void NotificationsHolderControl::AddNotification(std::shared_ptr<NotificationItem> item)
{
    // A null item is dropped and shows nothing.
    if (!item) {
        return;
    }
    // The overlay is held already; asking for a fade out here would hide it under the pointer.
    if (pointerEntered) {
        notificationList.Insert(0, std::move(item));
        return;
    }
    MakeVisible();
    notificationList.Insert(0, std::move(item));
    Q_EMIT hideRequested();
}

void NotificationsHolderControl::MakeVisible()
{
    SetShown(true);
    Q_EMIT showRequested();
}

void NotificationsHolderControl::MakeCollapsed()
{
    Q_EMIT hideRequested();
}

void NotificationsHolderControl::HideAnimation_Completed()
{
    notificationList.Reset(QList<std::shared_ptr<Wavoret::Model::Record>>());
    SetShown(false);
    // The next addition must fade in even if the pointer's exit was not reported.
    pointerEntered = false;
}

void NotificationsHolderControl::RemoveNotification(const NotificationItem *item)
{
    for (int row = 0; row < notificationList.rowCount(); ++row) {
        if (notificationList.At(row).get() == item) {
            notificationList.Remove(row);
            if (notificationList.rowCount() == 0) {
                Q_EMIT hideRequested();
            }
            return;
        }
    }
}

void NotificationsHolderControl::RemoveLast()
{
    // Insertions go to row 0, so the last row is the oldest.
    if (const int rows = notificationList.rowCount(); rows > 0) {
        notificationList.Remove(rows - 1);
    }
}

void NotificationsHolderControl::RemoveAllNotifications()
{
    notificationList.Reset(QList<std::shared_ptr<Wavoret::Model::Record>>());
}

void NotificationsHolderControl::Control_PointerEntered()
{
    // Setting pointerEntered for an empty overlay would let the next addition go in without being
    // shown.
    if (notificationList.rowCount() == 0) {
        return;
    }
    pointerEntered = true;
    SetShown(true);
    Q_EMIT holdRequested();
}

void NotificationsHolderControl::Control_PointerExited()
{
    pointerEntered = false;
    Q_EMIT hideRequested();
}

QString NotificationsHolderControl::LengthText(int seconds) const
{
    if (seconds <= 0) {
        return {};
    }
    // 3599 seconds still take the short form, 3600 the one with hours.
    return seconds >= SECONDS_PER_HOUR ? Converters::DurationFormat::HoursMinutesSeconds(seconds)
                                       : Converters::DurationFormat::MinutesSeconds(seconds);
}

} // namespace Wavoret::Shared::Views
