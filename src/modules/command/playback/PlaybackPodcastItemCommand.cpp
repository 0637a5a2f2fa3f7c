/*
 * Takes entries by their common base type, as the general command does, but runs only while a
 * podcast navigation view model is held too.
 */
#include "PlaybackPodcastItemCommand.h"

#include "modules/command/CommandParameter.h"

namespace Wavoret::Shared::Command::Playback {

PlaybackPodcastItemCommand::PlaybackPodcastItemCommand(
    ViewModel::Modules::Playback::IPlaybackControl *playbackController,
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation, QObject *parent)
    : PlayPauseItemCommand(playbackController, parent), podcastNavigation(std::move(podcastNavigation))
{
}

bool PlaybackPodcastItemCommand::CanExecute(const QVariant &parameter) const
{
    // The inherited Execute calls this override, so without the view model nothing plays, whatever
    // the entry.
    return PlayPauseItemCommand::CanExecute(parameter) && podcastNavigation != nullptr;
}

PlaybackPodcastItemCommand::Item PlaybackPodcastItemCommand::PlayableItem(const QVariant &parameter) const
{
    return RecordParameter<Types::Base::BroadcastBaseItem>(parameter);
}

} // namespace Wavoret::Shared::Command::Playback
