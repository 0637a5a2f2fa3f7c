#pragma once
// Plays or stops a station's list entry that has a stream.

#include "PlayPauseItemCommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class RadioNavigationViewModel;
}

namespace Wavoret::Shared::Command::Playback {

class PlaybackRadioItemCommand : public Wavoret::Shared::Command::Playback::PlayPauseItemCommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The playback module is not owned; either may be null.
    PlaybackRadioItemCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                             std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation,
                             QObject *parent = nullptr);

    // True when both are set.
    bool CanExecute(const QVariant &parameter) const override;

protected:
    Item PlayableItem(const QVariant &parameter) const override;

private:
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation;
};

} // namespace Wavoret::Shared::Command::Playback
