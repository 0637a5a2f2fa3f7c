/*
 * Connects the footer's player controls to the playback controller of the view model: clicks and
 * volume changes go down to it, and its PlayerChanged comes back through Control_Loaded. The
 * controller is fetched anew for each action, and without a view model or controller the buttons
 * do nothing.
 */
#include "FooterPlayerControl.h"

#include "VolumeSlider.h"

namespace Wavoret::Shared::Views {

using Wavoret::Common::RequestType;

FooterPlayerControl::FooterPlayerControl(ViewModel::WavoretViewModel *wavoretViewModel, QObject *parent)
    : QObject(parent), wavoretViewModel(wavoretViewModel)
{
    // Connected once, to the controller present at construction; if there is none yet, no later
    // attempt follows. With this as the context, the connection ends with either object.
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        connect(playback, &ViewModel::Modules::Playback::PlaybackControllerModule::PlayerChanged, this,
                &FooterPlayerControl::Control_Loaded);
}

int FooterPlayerControl::Volume() const
{
    // A null controller is passed on, so VolumeSlider decides what the volume is then.
    return VolumeSlider::Value(wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
}

void FooterPlayerControl::volumeSlider_ValueChanged(double value)
{
    VolumeSlider::Apply(value, wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
}

void FooterPlayerControl::playPauseStopButton_Click()
{
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        playback->FooterPlayPauseStopButtonClick();
}

// Shared by both buttons, so that previous and next differ only in the request type and send the
// same origin and flags.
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
