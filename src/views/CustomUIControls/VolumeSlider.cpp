#include "VolumeSlider.h"

#include "common/settings/ApplicationSettings.h"
#include "modules/playback/PlaybackControllerModule.h"

#include <QObject>
#include <QVariant>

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
    return HasPlayer(playback) ? static_cast<int>(std::clamp(playback->Player()->Volume(), 0.0, 100.0)) : 0;
}

void VolumeSlider::Apply(double value, PlaybackControllerModule *playback)
{
    if (!HasPlayer(playback))
        return;
    playback->Player()->set_Volume(value);
    Common::Settings::ApplicationSettings::SetVolumeValue(QString::number(static_cast<int>(value)));
}

void VolumeSlider::Show(QObject *slider, const PlaybackControllerModule *playback)
{
    if (slider != nullptr && HasPlayer(playback))
        slider->setProperty("value", Value(playback));
}

void VolumeSlider::Apply(const QObject *slider, PlaybackControllerModule *playback)
{
    if (slider != nullptr)
        Apply(slider->property("value").toDouble(), playback);
}

} // namespace Wavoret::Shared::Views
