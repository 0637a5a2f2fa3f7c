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
        slider->setProperty("value", static_cast<int>(std::clamp(playback->Player()->Volume(), 0.0, 100.0)));
}

void VolumeSlider::Apply(const QObject *slider, PlaybackControllerModule *playback)
{
    if (slider == nullptr || playback == nullptr || playback->Player() == nullptr)
        return;
    const double value = slider->property("value").toDouble();
    playback->Player()->set_Volume(value);
    Common::Settings::ApplicationSettings::SetVolumeValue(QString::number(static_cast<int>(value)));
}

} // namespace Wavoret::Shared::Views
