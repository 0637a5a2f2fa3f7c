/*
 * Accepts a local entry only while it carries a file; otherwise the inherited Execute gets null
 * and does nothing.
 */
#include "PlaybackLocalItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "model/local/BroadcastLocalListItem.h"

namespace Wavoret::Shared::Command::Playback {

PlaybackLocalItemCommand::Item PlaybackLocalItemCommand::PlayableItem(const QVariant &parameter) const
{
    auto item = RecordParameter<Types::Local::BroadcastLocalListItem>(parameter);
    return item && item->file() ? item : nullptr;
}

} // namespace Wavoret::Shared::Command::Playback
