#include "MenuFlyoutItem.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

void MenuFlyoutItem::set_Text(const QString &value)
{
    text = value;
    Q_EMIT TextChanged();
}

void MenuFlyoutItem::set_Icon(const QString &value)
{
    icon = value;
    Q_EMIT IconChanged();
}

void MenuFlyoutItem::set_Style(const QString &value)
{
    style = value;
    Q_EMIT StyleChanged();
}

void MenuFlyoutItem::set_Command(Command::ICommand *value)
{
    command = value;
    Q_EMIT CommandChanged();
}

void MenuFlyoutItem::set_CommandParameter(const QVariant &value)
{
    commandParameter = value;
    Q_EMIT CommandParameterChanged();
}

void MenuFlyoutItem::Invoke() const
{
    // The command of an activation that has been replaced is gone: the entry then does nothing.
    if (command && command->CanExecute(commandParameter))
        command->Execute(commandParameter);
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
