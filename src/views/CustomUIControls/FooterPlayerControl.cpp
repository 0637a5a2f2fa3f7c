#include "FooterPlayerControl.h"

#include "common/settings/ApplicationSettings.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace Wavoret::Shared::Views {

using Wavoret::Common::RequestType;
using Wavoret::Common::Settings::ApplicationSettings;

FooterPlayerControl::FooterPlayerControl(QQmlEngine &engine, ViewModel::WavoretViewModel *wavoretViewModel)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/CustomUIControls/FooterPlayerControl.qml"))),
      wavoretViewModel(wavoretViewModel)
{
    InitializeComponent();
}

void FooterPlayerControl::Connect()
{
    const struct {
        const char *name;
        const char *slot;
    } buttons[] = {
        {"previousButton", SLOT(previousButton_Click())},
        {"playPauseStopButton", SLOT(playPauseStopButton_Click())},
        {"nextButton", SLOT(nextButton_Click())},
    };
    for (const auto &button : buttons) {
        if (QObject *element = FindElement(QLatin1String(button.name), "QQuickButton"))
            connect(element, SIGNAL(clicked()), this, button.slot);
    }
    volumeSlider = FindElement(QStringLiteral("volumeSlider"), "QQuickSlider");
    if (volumeSlider)
        connect(volumeSlider, SIGNAL(moved()), this, SLOT(volumeSlider_ValueChanged()));
    // Each activation of the playback module brings a new player.
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        connect(playback, &ViewModel::Modules::Playback::PlaybackControllerModule::PlayerChanged, this,
                &FooterPlayerControl::Control_Loaded);
    Control_Loaded();
}

void FooterPlayerControl::Control_Loaded()
{
    const auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
    if (!volumeSlider || !playback || !playback->Player())
        return;
    volumeSlider->setProperty("value", static_cast<int>(std::clamp(playback->Player()->Volume(), 0.0, 100.0)));
}

void FooterPlayerControl::volumeSlider_ValueChanged()
{
    auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
    if (!volumeSlider || !playback || !playback->Player())
        return;
    const double value = volumeSlider->property("value").toDouble();
    playback->Player()->set_Volume(value);
    ApplicationSettings::SetVolumeValue(QString::number(static_cast<int>(value)));
}

void FooterPlayerControl::playPauseStopButton_Click()
{
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        playback->FooterPlayPauseStopButtonClick();
}

void FooterPlayerControl::Step(bool next)
{
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        playback->NavigateNextPreviouse(next ? RequestType::NAVIGATE_NEXT : RequestType::NAVIGATE_PREVIOUS,
                                        QStringLiteral("footer"), true, false, true);
}

void FooterPlayerControl::previousButton_Click()
{
    Step(false);
}

void FooterPlayerControl::nextButton_Click()
{
    Step(true);
}

} // namespace Wavoret::Shared::Views
