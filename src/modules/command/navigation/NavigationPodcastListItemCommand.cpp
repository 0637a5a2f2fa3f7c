#include "NavigationPodcastListItemCommand.h"

namespace Wavoret::Shared::Command::Navigation {

NavigationPodcastListItemCommand::NavigationPodcastListItemCommand(
    ViewModel::FrameNavigatorViewModel *frameNavigator,
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation, QObject *parent)
    : ICommand(parent), frameNavigator(frameNavigator), podcastNavigation(std::move(podcastNavigation))
{
}

bool NavigationPodcastListItemCommand::CanExecute(const QVariant &) const
{
    return podcastNavigation != nullptr;
}

void NavigationPodcastListItemCommand::Execute(const QVariant &)
{
    // The podcast navigation's item navigation comes with its view model; until then this command
    // is always built without one and cannot run.
}

} // namespace Wavoret::Shared::Command::Navigation
