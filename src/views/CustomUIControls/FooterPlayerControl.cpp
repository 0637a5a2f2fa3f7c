#include "FooterPlayerControl.h"

#include "VolumeSlider.h"

#include <QCoro/QCoroTask>

namespace Wavoret::Shared::Views {

using Wavoret::Common::RequestType;

FooterPlayerControl::FooterPlayerControl(QQmlEngine &engine, ViewModel::WavoretViewModel *wavoretViewModel)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/CustomUIControls/FooterPlayerControl.qml"))),
      wavoretViewModel(wavoretViewModel)
{
    InitializeComponent();
}

void FooterPlayerControl::Connect()
{
    ConnectClicks({
        {"previousButton", SLOT(previousButton_Click())},
        {"playPauseStopButton", SLOT(playPauseStopButton_Click())},
        {"nextButton", SLOT(nextButton_Click())},
    });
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
    VolumeSlider::Show(volumeSlider, wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
}

void FooterPlayerControl::volumeSlider_ValueChanged()
{
    VolumeSlider::Apply(volumeSlider, wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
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
