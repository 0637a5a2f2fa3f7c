/*
 * Reads the player's volume for the slider and writes a moved slider back to the player and the
 * settings.
 */
#include "VolumeSlider.h"

#include "common/settings/ApplicationSettings.h"
#include "modules/playback/PlaybackControllerModule.h"

#include <algorithm>

namespace Wavoret::Shared::Views {

namespace {

bool HasPlayer(const VolumeSlider::PlaybackControllerModule *playback)
{
    return playback != nullptr && playback->Player() != nullptr;
}

} // namespace

int VolumeSlider::Value(const PlaybackControllerModule *playback)
{
    // Clamped first, then cut to a whole number: 55.9 shows as 55, 130 as 100.
    return HasPlayer(playback) ? static_cast<int>(std::clamp(playback->Player()->Volume(), 0.0, 100.0)) : 0;
}

void VolumeSlider::Apply(double value, PlaybackControllerModule *playback)
{
    if (!HasPlayer(playback))
        return;
    playback->Player()->set_Volume(value);
    // The stored value loses its fraction: 42.7 is stored as 42.
    Common::Settings::ApplicationSettings::SetVolumeValue(QString::number(static_cast<int>(value)));
}

} // namespace Wavoret::Shared::Views
