#pragma once
// One entry of an item's context menu: its text, its icon (an icon name of the theme, empty for
// none), its style, and the context-menu command with the parameter that names the entry's action.
// The shared menu of the main page shows the entries and runs Command.Execute(CommandParameter).

#include "modules/command/ICommand.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(QString Text READ Text WRITE set_Text NOTIFY TextChanged)
    Q_PROPERTY(QString Icon READ Icon WRITE set_Icon NOTIFY IconChanged)
    Q_PROPERTY(QString Style READ Style WRITE set_Style NOTIFY StyleChanged)
    Q_PROPERTY(Wavoret::Shared::Command::ICommand *Command READ Command WRITE set_Command NOTIFY CommandChanged)
    // A MenuCommandParameter.
    Q_PROPERTY(QVariant CommandParameter READ CommandParameter WRITE set_CommandParameter NOTIFY CommandParameterChanged)

public:
    using QObject::QObject;

    QString Text() const { return text; }
    QString Icon() const { return icon; }
    QString Style() const { return style; }
    Command::ICommand *Command() const { return command; }
    QVariant CommandParameter() const { return commandParameter; }

    void set_Text(const QString &value);
    void set_Icon(const QString &value);
    void set_Style(const QString &value);
    void set_Command(Command::ICommand *value);
    void set_CommandParameter(const QVariant &value);

    // What a click on the entry does: the command with the parameter, when it can.
    Q_INVOKABLE void Invoke() const;

Q_SIGNALS:
    void TextChanged();
    void IconChanged();
    void StyleChanged();
    void CommandChanged();
    void CommandParameterChanged();

private:
    QString text;
    QString icon;
    QString style;
    QPointer<Command::ICommand> command;
    QVariant commandParameter;
};

// The entries of one menu, in their order.
using MenuEntries = std::vector<std::shared_ptr<MenuFlyoutItem>>;

} // namespace Wavoret::Shared::ViewModel::ContextMenu
