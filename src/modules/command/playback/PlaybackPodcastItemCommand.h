#pragma once
// Plays or stops any list entry: the command the podcast lists are given.

#include "PlayPauseItemCommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class PodcastNavigationViewModel;
}

namespace Wavoret::Shared::Command::Playback {

class PlaybackPodcastItemCommand : public Wavoret::Shared::Command::Playback::PlayPauseItemCommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The playback module is not owned; either may be null.
    PlaybackPodcastItemCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                               std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation,
                               QObject *parent = nullptr);

    // True when both are set.
    bool CanExecute(const QVariant &parameter) const override;

protected:
    Item PlayableItem(const QVariant &parameter) const override;

private:
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation;
};

} // namespace Wavoret::Shared::Command::Playback
