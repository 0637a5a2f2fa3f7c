#pragma once
// The context button of a list entry: asks for the entry's context menu at the button. The button's
// "dataContext" property holds the entry; the menu opens at the button's top-left corner in the
// window.

#include "modules/command/ICommand.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
}

namespace Wavoret::Shared::Command::Context {

class ContextShowerGeneralItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // May be null.
    explicit ContextShowerGeneralItemCommand(
        std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> itemsViewNavigation, QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> itemsViewNavigation;
};

} // namespace Wavoret::Shared::Command::Context
