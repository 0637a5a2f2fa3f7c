#pragma once
// The volume slider of the player controls (0..100, whole): it shows the player's volume, and a
// move sets the player's volume and the stored one.
//
// Used on the user interface thread.

class QObject;

namespace Wavoret::Shared::ViewModel::Modules::Playback {
class PlaybackControllerModule;
}

namespace Wavoret::Shared::Views {

class VolumeSlider {
public:
    using PlaybackControllerModule = ViewModel::Modules::Playback::PlaybackControllerModule;

    // Both do nothing without a slider, a module or a player.
    static void Show(QObject *slider, const PlaybackControllerModule *playback);
    static void Apply(const QObject *slider, PlaybackControllerModule *playback);

    // What a slider shows: 0 without a module or a player.
    static int Shown(const PlaybackControllerModule *playback);
    // A slider's value to the player and the settings; nothing without a module or a player.
    static void Apply(double value, PlaybackControllerModule *playback);
};

} // namespace Wavoret::Shared::Views
