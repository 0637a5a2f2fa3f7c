/*
 * Turns a press on an entry's context button into a request for that entry's menu. Nothing about
 * the press is stored: the entry and the position are read from the button, and the page in front
 * from the page keeper, each time Execute runs.
 */
#include "ContextShowerGeneralItemCommand.h"

#include "modules/command/CommandParameter.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"

#include <QPointF>
#include <QQuickItem>

namespace Wavoret::Shared::Command::Context {

ContextShowerGeneralItemCommand::ContextShowerGeneralItemCommand(
    std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> itemsViewNavigation, QObject *parent)
    : ICommand(parent), itemsViewNavigation(std::move(itemsViewNavigation))
{
}

bool ContextShowerGeneralItemCommand::CanExecute(const QVariant &) const
{
    return itemsViewNavigation != nullptr;
}

void ContextShowerGeneralItemCommand::Execute(const QVariant &parameter)
{
    // The type flag is tested before the value is read, so a string or a number ends here. A null
    // QObject pointer passes the flag and is stopped by the next check.
    if (!CanExecute(parameter) || !parameter.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return;
    QObject *button = parameter.value<QObject *>();
    if (!button)
        return;
    const auto item = RecordParameter<Types::Base::BroadcastBaseItem>(button->property("dataContext"));
    if (!item)
        return;
    // The button's top-left corner in the window.
    const auto *visual = qobject_cast<const QQuickItem *>(button);
    // A QObject that is not a QQuickItem has no place in a scene, so the menu is asked for at (0,
    // 0).
    itemsViewNavigation->CommandContextMenuClicked(item, visual ? visual->mapToScene(QPointF()) : QPointF(),
                                                   Model::ActivePageKeeper::Instance().ActivePage());
}

} // namespace Wavoret::Shared::Command::Context
