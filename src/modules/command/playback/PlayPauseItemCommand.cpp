/*
 * Asks the subclass which item the parameter stands for and hands it to the playback module, which
 * chooses between play and stop.
 */
#include "PlayPauseItemCommand.h"

#include "modules/playback/IPlaybackControl.h"

namespace Wavoret::Shared::Command::Playback {

PlayPauseItemCommand::PlayPauseItemCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                                           QObject *parent)
    : ICommand(parent), playbackController(playbackController)
{
}

bool PlayPauseItemCommand::CanExecute(const QVariant &) const
{
    return playbackController != nullptr;
}

void PlayPauseItemCommand::Execute(const QVariant &parameter)
{
    // This call is virtual, so conditions a subclass adds in its own CanExecute also hold here.
    if (!CanExecute(parameter))
        return;
    if (Item item = PlayableItem(parameter))
        // nobody awaits it: the lists show the outcome
        playbackController->ContextPlayPauseButtonClick(std::move(item));
}

} // namespace Wavoret::Shared::Command::Playback
