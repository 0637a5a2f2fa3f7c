/*
 * Empties the shared search query, then starts a reload of the page in front if that is the
 * dashboard or the radio page. The reload is a coroutine that nobody awaits, so Execute can return
 * while it is still running. A flag kept in the command tells an inner run, set off by the query
 * change, from the outer one that does the reload.
 */
#include "ClearTextBoxCommand.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"

#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

namespace Wavoret::Shared::Command::Toolbar {

using Common::FrameName;

namespace {

// The podcast page's reload joins with its view model. The view models are held: an activation may
// replace them meanwhile.
QCoro::Task<> ReloadPageInFront(ViewModel::Modules::Navigation::NavigationControllerModule *navigation, FrameName page)
{
    // For other pages, or when the page has no view model, the task ends without loading anything.
    if (page == FrameName::DASHBOARD) {
        if (const std::shared_ptr<ViewModel::DashboardNavigationViewModel> dashboard = navigation->DashboardNavigation())
            co_await dashboard->RefreshDashboardPage();
    } else if (page == FrameName::RADIO) {
        if (const std::shared_ptr<ViewModel::RadioNavigationViewModel> radio = navigation->RadioNavigation())
            co_await radio->LoadRadioPage();
    }
}

} // namespace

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
    if (!CanExecute(parameter) || isClearing)
        return;
    isClearing = true;
    searchController->SetSearchQuery(QStringLiteral(""));
    // Lowered before the reload starts, so a later clear is accepted even while an earlier reload
    // is still waiting.
    isClearing = false;
    // nobody awaits it: the page shows the outcome
    ReloadPageInFront(navigationController, Model::ActivePageKeeper::Instance().ActivePage());
}

} // namespace Wavoret::Shared::Command::Toolbar
