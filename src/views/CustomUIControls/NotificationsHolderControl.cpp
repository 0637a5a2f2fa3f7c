#include "NotificationsHolderControl.h"

#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "modules/model/notification/NotificationItem.h"
#include "views/converters/DurationFormat.h"

namespace Wavoret::Shared::Views {

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

// From the beginning, also when it runs already.
void Start(QObject *animation)
{
    if (animation != nullptr) {
        QMetaObject::invokeMethod(animation, "restart");
    }
}

void Stop(QObject *animation)
{
    if (animation != nullptr && animation->property("running").toBool()) {
        QMetaObject::invokeMethod(animation, "stop");
    }
}

} // namespace

NotificationsHolderControl::NotificationsHolderControl(QQmlEngine &engine)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/CustomUIControls/NotificationsHolderControl.qml"))),
      notificationList(NotificationItem::staticMetaObject)
{
    InitializeComponent();
}

void NotificationsHolderControl::Connect()
{
    if (QObject *root = Root()) {
        root->setProperty("large", Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::XBOX);
        root->setProperty("closeText", Common::Localization::GetString(QStringLiteral("notification_closeButton")));
        connect(root, SIGNAL(entered()), this, SLOT(Control_PointerEntered()));
        connect(root, SIGNAL(exited()), this, SLOT(Control_PointerExited()));
    }
    Control_Loaded();
}

void NotificationsHolderControl::Control_Loaded()
{
    showAnimation = FindElement(QStringLiteral("ShowAnimation"), "QQuickAbstractAnimation");
    hideAnimation = FindElement(QStringLiteral("HideAnimation"), "QQuickAbstractAnimation");
    if (showAnimation) {
        connect(showAnimation, SIGNAL(finished()), this, SLOT(ShowAnimation_Completed()));
    }
    if (hideAnimation) {
        connect(hideAnimation, SIGNAL(finished()), this, SLOT(HideAnimation_Completed()));
    }
    SetVisible(false);
}

void NotificationsHolderControl::SetVisible(bool visible)
{
    if (QObject *root = Root()) {
        root->setProperty("visible", visible);
    }
}

void NotificationsHolderControl::AddNotification(std::shared_ptr<NotificationItem> item)
{
    if (!item) {
        return;
    }
    if (pointerEntered) {
        notificationList.Insert(0, std::move(item));
        return;
    }
    MakeVisible();
    notificationList.Insert(0, std::move(item));
    Start(hideAnimation);
}

void NotificationsHolderControl::MakeVisible()
{
    Stop(hideAnimation);
    SetVisible(true);
    Start(showAnimation);
}

void NotificationsHolderControl::MakeCollapsed()
{
    Start(hideAnimation);
}

void NotificationsHolderControl::HideAnimation_Completed()
{
    notificationList.Reset(QList<std::shared_ptr<Wavoret::Model::Record>>());
    SetVisible(false);
    pointerEntered = false;
}

void NotificationsHolderControl::RemoveNotification(const NotificationItem *item)
{
    for (int row = 0; row < notificationList.rowCount(); ++row) {
        if (notificationList.At(row).get() == item) {
            notificationList.Remove(row);
            if (notificationList.rowCount() == 0) {
                Start(hideAnimation);
            }
            return;
        }
    }
}

void NotificationsHolderControl::RemoveLast()
{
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
    if (notificationList.rowCount() == 0) {
        return;
    }
    pointerEntered = true;
    Stop(hideAnimation);
    SetVisible(true);
    // A stopped fade leaves the overlay half faded: it shows fully while held.
    if (QObject *root = Root()) {
        root->setProperty("opacity", 1.0);
    }
}

void NotificationsHolderControl::Control_PointerExited()
{
    pointerEntered = false;
    Start(hideAnimation);
}

QString NotificationsHolderControl::LengthText(int seconds) const
{
    if (seconds <= 0) {
        return {};
    }
    return seconds >= SECONDS_PER_HOUR ? Converters::DurationFormat::HoursMinutesSeconds(seconds)
                                       : Converters::DurationFormat::MinutesSeconds(seconds);
}

} // namespace Wavoret::Shared::Views
