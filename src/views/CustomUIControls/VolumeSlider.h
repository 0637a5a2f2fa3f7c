#pragma once
// The volume slider of the player controls (0..100, whole): it shows the player's volume, and a
// move sets the player's volume and the stored one.
//
// Used on the user interface thread.

namespace Wavoret::Shared::ViewModel::Modules::Playback {
class PlaybackControllerModule;
}

namespace Wavoret::Shared::Views {

class VolumeSlider {
public:
    using PlaybackControllerModule = ViewModel::Modules::Playback::PlaybackControllerModule;

    // 0 without a module or a player.
    static int Value(const PlaybackControllerModule *playback);
    // Nothing without a module or a player.
    static void Apply(double value, PlaybackControllerModule *playback);
};

} // namespace Wavoret::Shared::Views
