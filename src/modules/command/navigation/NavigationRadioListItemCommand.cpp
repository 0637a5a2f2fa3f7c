/*
 * Hands a list entry to the radio navigation together with the page in front, and leaves showing
 * the result to that navigation.
 */
#include "NavigationRadioListItemCommand.h"

#include "modules/command/CommandParameter.h"
#include "modules/model/ActivePageKeeper.h"

#include "viewmodels/navigation/RadioNavigationViewModel.h"

namespace Wavoret::Shared::Command::Navigation {

NavigationRadioListItemCommand::NavigationRadioListItemCommand(
    ViewModel::FrameNavigatorViewModel *frameNavigator,
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation, QObject *parent)
    : ICommand(parent), frameNavigator(frameNavigator), radioNavigation(std::move(radioNavigation))
{
}

bool NavigationRadioListItemCommand::CanExecute(const QVariant &) const
{
    // Asks just for the radio navigation, the one view model Execute works through.
    return radioNavigation != nullptr;
}

void NavigationRadioListItemCommand::Execute(const QVariant &parameter)
{
    const auto item = RecordParameter<Types::Base::BroadcastBaseItem>(parameter);
    // A parameter that holds no entry leaves the item null and ends here, before the page is read.
    if (!CanExecute(parameter) || !item)
        return;
    // nobody awaits it: the navigation shows the page it leads to
    const Common::FrameName page = Model::ActivePageKeeper::Instance().ActivePage();
    // Passes the same key and flag as the general list item command does for its station pages,
    // but for whichever page is in front.
    radioNavigation->RadioItemNavigation(item, QStringLiteral("radio"), page, true);
}

} // namespace Wavoret::Shared::Command::Navigation
