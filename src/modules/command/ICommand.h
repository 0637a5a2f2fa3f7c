#pragma once
// A command the markup can run: whether it can run with a parameter, and running it. Commands that
// change their mind raise CanExecuteChanged.

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Command {

class ICommand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual bool CanExecute(const QVariant &parameter) const = 0;
    Q_INVOKABLE virtual void Execute(const QVariant &parameter) = 0;

Q_SIGNALS:
    void CanExecuteChanged();
};

} // namespace Wavoret::Shared::Command
