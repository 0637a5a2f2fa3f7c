#pragma once
// The command behind the search box's clear button: empties the shared search query and reloads the
// listing of the dashboard or radio page when one of them is in front (the podcast page, still to
// come, gets the same). It acts only while it holds all three modules it was built with.

#include "modules/command/ICommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
}
namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Search {
class GlobalSearchControllerModule;
}

namespace Wavoret::Shared::Command::Toolbar {

class ClearTextBoxCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // None of the three is owned; each may be null.
    ClearTextBoxCommand(ViewModel::FrameNavigatorViewModel *frameNavigator,
                        ViewModel::Modules::Navigation::NavigationControllerModule *navigationController,
                        ViewModel::Modules::Search::GlobalSearchControllerModule *searchController,
                        QObject *parent = nullptr);

    // True when all three modules are set (that never changes after construction); the parameter is
    // not used.
    bool CanExecute(const QVariant &parameter) const override;
    // Starts the work and returns; nothing without the three modules. The parameter is not used.
    void Execute(const QVariant &parameter) override;

private:
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    ViewModel::Modules::Navigation::NavigationControllerModule *navigationController;
    ViewModel::Modules::Search::GlobalSearchControllerModule *searchController;
    // The search module runs this command itself as its query becomes empty: that inner run is left
    // out, or the page would be reloaded twice.
    bool isClearing = false;
};

} // namespace Wavoret::Shared::Command::Toolbar
