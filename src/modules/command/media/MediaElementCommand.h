#pragma once
// The footer's media buttons: play/pause, previous, next, mute and repeat by the button's name; a
// button object opens the menu attached to it.

#include "modules/command/ICommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Playback {
class IPlaybackControl;
}

namespace Wavoret::Shared::Command::Media {

class MediaElementCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // Not owned; may be null.
    explicit MediaElementCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                                 QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    ViewModel::Modules::Playback::IPlaybackControl *playbackController;
};

} // namespace Wavoret::Shared::Command::Media
