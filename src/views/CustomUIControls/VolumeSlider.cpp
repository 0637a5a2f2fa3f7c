#include "VolumeSlider.h"

#include "common/settings/ApplicationSettings.h"
#include "modules/playback/PlaybackControllerModule.h"

#include <QObject>
#include <QVariant>

#include <algorithm>

namespace Wavoret::Shared::Views {

void VolumeSlider::Show(QObject *slider, const PlaybackControllerModule *playback)
{
    if (slider != nullptr && playback != nullptr && playback->Player() != nullptr)
        slider->setProperty("value", Shown(playback));
}

void VolumeSlider::Apply(const QObject *slider, PlaybackControllerModule *playback)
{
    if (slider != nullptr)
        Apply(slider->property("value").toDouble(), playback);
}

int VolumeSlider::Shown(const PlaybackControllerModule *playback)
{
    return playback != nullptr && playback->Player() != nullptr
               ? static_cast<int>(std::clamp(playback->Player()->Volume(), 0.0, 100.0))
               : 0;
}

void VolumeSlider::Apply(double value, PlaybackControllerModule *playback)
{
    if (playback == nullptr || playback->Player() == nullptr)
        return;
    playback->Player()->set_Volume(value);
    Common::Settings::ApplicationSettings::SetVolumeValue(QString::number(static_cast<int>(value)));
}

} // namespace Wavoret::Shared::Views
