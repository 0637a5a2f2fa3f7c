#pragma once
// Plays or stops a local file's list entry that has a file.

#include "PlayPauseItemCommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Command::Playback {

class PlaybackLocalItemCommand : public Wavoret::Shared::Command::Playback::PlayPauseItemCommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using PlayPauseItemCommand::PlayPauseItemCommand;

protected:
    Item PlayableItem(const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Command::Playback
