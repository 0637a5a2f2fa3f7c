#pragma once
// Plays or stops any list entry; the playback module decides by its kind. Anything but a list
// entry does nothing.

#include "PlayPauseItemCommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Command::Playback {

class PlaybackGeneralItemCommand : public Wavoret::Shared::Command::Playback::PlayPauseItemCommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using PlayPauseItemCommand::PlayPauseItemCommand;

protected:
    Item PlayableItem(const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Command::Playback
