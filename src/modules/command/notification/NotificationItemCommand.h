#pragma once
// The command behind a notification: with the notification itself it takes that notification away;
// with a non-empty text it opens the recordings page. Either only while its module is active.

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Wavoret::Shared::ViewModel::Modules::Notification {
class NotificationModule;
}

namespace Wavoret::Shared::Command::Notification {

class NotificationItemCommand : public QObject {
    Q_OBJECT

public:
    // The module is not owned.
    explicit NotificationItemCommand(ViewModel::Modules::Notification::NotificationModule &module,
                                     QObject *parent = nullptr);

    // True while the module is active; the parameter is not used.
    Q_INVOKABLE bool CanExecute(const QVariant &parameter) const;
    // A parameter of any other kind does nothing.
    Q_INVOKABLE void Execute(const QVariant &parameter);

Q_SIGNALS:
    // never raised: the module never becomes inactive again
    void CanExecuteChanged();

private:
    QPointer<ViewModel::Modules::Notification::NotificationModule> module;
};

} // namespace Wavoret::Shared::Command::Notification
