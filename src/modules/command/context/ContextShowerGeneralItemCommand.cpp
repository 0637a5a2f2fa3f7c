#include "ContextShowerGeneralItemCommand.h"

#include "modules/command/CommandParameter.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"

#include <QPointF>

namespace Wavoret::Shared::Command::Context {

namespace {

// The visual item's top-left corner in the window: its position and its parents' added up to the
// window's root item (scaled or rotated parents are not taken into account).
QPointF WindowTopLeft(const QObject *item)
{
    QPointF topLeft;
    for (; item != nullptr; item = item->property("parent").value<QObject *>())
        topLeft += QPointF(item->property("x").toDouble(), item->property("y").toDouble());
    return topLeft;
}

} // namespace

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
    if (!CanExecute(parameter) || !parameter.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return;
    QObject *button = parameter.value<QObject *>();
    if (!button)
        return;
    const auto item = RecordParameter<Types::Base::BroadcastBaseItem>(button->property("dataContext"));
    if (!item)
        return;
    itemsViewNavigation->CommandContextMenuClicked(item, WindowTopLeft(button),
                                                   Model::ActivePageKeeper::Instance().ActivePage());
}

} // namespace Wavoret::Shared::Command::Context
