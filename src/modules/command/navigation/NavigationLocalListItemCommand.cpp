/*
 * Asks the recordings navigation for an item's fast-play triple and shows the local file page when
 * that triple holds a single local file. The step is static and takes its view models by
 * reference, so the general list item command can run it with its own.
 */
#include "NavigationLocalListItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "viewmodels/FrameNavigatorViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"

namespace Wavoret::Shared::Command::Navigation {

NavigationLocalListItemCommand::NavigationLocalListItemCommand(
    ViewModel::FrameNavigatorViewModel *frameNavigator, std::shared_ptr<RecordNavigationViewModel> recordNavigation,
    QObject *parent)
    : ICommand(parent), frameNavigator(frameNavigator), recordNavigation(std::move(recordNavigation))
{
}

bool NavigationLocalListItemCommand::CanExecute(const QVariant &) const
{
    // The frame navigator is not part of this rule: without one the command counts as executable,
    // but Execute does nothing.
    return recordNavigation != nullptr;
}

void NavigationLocalListItemCommand::Execute(const QVariant &parameter)
{
    const auto item = RecordParameter<Types::Base::BroadcastBaseItem>(parameter);
    // These checks guard the dereferences in the call below, as NavigateToLocalFile takes
    // references and does not test them.
    if (CanExecute(parameter) && item && frameNavigator)
        NavigateToLocalFile(*frameNavigator, *recordNavigation, item);
}

void NavigationLocalListItemCommand::NavigateToLocalFile(ViewModel::FrameNavigatorViewModel &frameNavigator,
                                                         const RecordNavigationViewModel &recordNavigation,
                                                         const std::shared_ptr<Types::Base::BroadcastBaseItem> &item)
{
    const auto triple = recordNavigation.LocalItemFastPlayNavigation(item);
    // The order matters: the triple and its answer may each be empty and are tested before use.
    // The last test keeps the local file page from opening with an answer that has no single local
    // file.
    if (triple && triple->Answer &&
        triple->Answer->IsSingleViewPresent(Types::Local::BroadcastLocalSingleFileEntity::staticMetaObject))
        frameNavigator.NavigateTo(Common::FrameName::SINGLE_LOCAL, *triple);
}

} // namespace Wavoret::Shared::Command::Navigation
