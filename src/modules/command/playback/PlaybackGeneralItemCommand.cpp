/*
 * Asks for the base type, so the inherited Execute passes on an entry of whatever kind.
 */
#include "PlaybackGeneralItemCommand.h"

#include "modules/command/CommandParameter.h"

namespace Wavoret::Shared::Command::Playback {

PlaybackGeneralItemCommand::Item PlaybackGeneralItemCommand::PlayableItem(const QVariant &parameter) const
{
    return RecordParameter<Types::Base::BroadcastBaseItem>(parameter);
}

} // namespace Wavoret::Shared::Command::Playback
