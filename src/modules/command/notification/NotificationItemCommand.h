#pragma once
// The command behind a notification: with the notification itself it takes that notification away;
// with a non-empty text it opens the recordings page. Either only while its module is active.

#include "modules/command/ICommand.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Notification {
class NotificationModule;
}

namespace Wavoret::Shared::Command::Notification {

class NotificationItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The module is not owned.
    explicit NotificationItemCommand(ViewModel::Modules::Notification::NotificationModule &module,
                                     QObject *parent = nullptr);

    // True while the module is active (it never becomes inactive again); the parameter is not used.
    bool CanExecute(const QVariant &parameter) const override;
    // A parameter of any other kind does nothing.
    void Execute(const QVariant &parameter) override;

private:
    QPointer<ViewModel::Modules::Notification::NotificationModule> module;
};

} // namespace Wavoret::Shared::Command::Notification
