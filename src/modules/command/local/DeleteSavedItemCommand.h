#pragma once
// Deletes the file of a local list entry from the block of the recordings page it belongs to.

#include "modules/command/ICommand.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {
class RecordNavigationViewModel;
}

namespace Wavoret::Shared::Command::Local {

class DeleteSavedItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using RecordNavigationViewModel = ViewModel::RecordingTabViewModel::RecordNavigationViewModel;

    // May be null.
    explicit DeleteSavedItemCommand(std::shared_ptr<RecordNavigationViewModel> recordNavigation,
                                    QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    std::shared_ptr<RecordNavigationViewModel> recordNavigation;
};

} // namespace Wavoret::Shared::Command::Local
