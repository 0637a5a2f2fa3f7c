#pragma once
// Opens a local file's list entry on the local file page, playing it at once.

#include "modules/command/ICommand.h"

#include "model/base/BroadcastBaseItem.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
}
namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {
class RecordNavigationViewModel;
}

namespace Wavoret::Shared::Command::Navigation {

class NavigationLocalListItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using RecordNavigationViewModel = ViewModel::RecordingTabViewModel::RecordNavigationViewModel;

    // The frame navigator is not owned; either may be null.
    NavigationLocalListItemCommand(ViewModel::FrameNavigatorViewModel *frameNavigator,
                                   std::shared_ptr<RecordNavigationViewModel> recordNavigation,
                                   QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

    // Shows the local file page for a local list item with a file; nothing for any other item.
    static void NavigateToLocalFile(ViewModel::FrameNavigatorViewModel &frameNavigator,
                                    const RecordNavigationViewModel &recordNavigation,
                                    const std::shared_ptr<Types::Base::BroadcastBaseItem> &item);

private:
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    std::shared_ptr<RecordNavigationViewModel> recordNavigation;
};

} // namespace Wavoret::Shared::Command::Navigation
