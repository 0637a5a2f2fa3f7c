/*
 * Accepts station entries that carry a stream, and runs only while both the playback module and
 * the radio navigation view model are set.
 */
#include "PlaybackRadioItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::Command::Playback {

PlaybackRadioItemCommand::PlaybackRadioItemCommand(
    ViewModel::Modules::Playback::IPlaybackControl *playbackController,
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation, QObject *parent)
    : PlayPauseItemCommand(playbackController, parent), radioNavigation(std::move(radioNavigation))
{
}

bool PlaybackRadioItemCommand::CanExecute(const QVariant &parameter) const
{
    return PlayPauseItemCommand::CanExecute(parameter) && radioNavigation != nullptr;
}

PlaybackRadioItemCommand::Item PlaybackRadioItemCommand::PlayableItem(const QVariant &parameter) const
{
    auto item = RecordParameter<Types::Radio::BroadcastRadioListItem>(parameter);
    // An entry without a stream becomes null here, so Execute ends without calling the playback
    // module.
    return item && item->stream() ? item : nullptr;
}

} // namespace Wavoret::Shared::Command::Playback
