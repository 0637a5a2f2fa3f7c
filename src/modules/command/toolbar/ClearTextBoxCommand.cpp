#include "ClearTextBoxCommand.h"

namespace Wavoret::Shared::Command::Toolbar {

ClearTextBoxCommand::ClearTextBoxCommand(ViewModel::FrameNavigatorViewModel *frameNavigator,
                                         ViewModel::Modules::Navigation::NavigationControllerModule *navigationController,
                                         ViewModel::Modules::Search::GlobalSearchControllerModule *searchController,
                                         QObject *parent)
    : ICommand(parent), frameNavigator(frameNavigator), navigationController(navigationController),
      searchController(searchController)
{
}

bool ClearTextBoxCommand::CanExecute(const QVariant &) const
{
    return frameNavigator != nullptr && navigationController != nullptr && searchController != nullptr;
}

void ClearTextBoxCommand::Execute(const QVariant &parameter)
{
    if (!CanExecute(parameter)) {
        return;
    }
    // Clearing the query and reloading the page in front arrive with the search and navigation
    // modules, which nothing can build yet.
}

} // namespace Wavoret::Shared::Command::Toolbar
