/*
 * Joins the station page's buttons, volume slider and layout to the playback, recorder and
 * navigation modules of the root view model. That model is taken over only when SetDataContext and
 * Control_Loaded have both run, in either order; until then Playback() is null. SetViewData puts
 * the station into the header unit, from which the record and favour buttons read it, and then
 * lets size changes reach ActivateContentTriggers. This one measures under a lock shared by all
 * these controls.
 */
#include "SingleRadioViewControl.h"

#include "VolumeSlider.h"

#include "common/AsyncLock.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"

#include <algorithm>

namespace Wavoret::Shared::Views {

using Common::FrameName;
using Common::RequestType;
using ViewModel::Modules::Playback::PlaybackControllerModule;

namespace {

// The control's border is not room for its content.
constexpr double BORDER = 8.0;
// Under a portrait cover: the texts and the buttons.
constexpr int PORTRAIT_TEXT_AND_BUTTONS_HEIGHT = 239;
constexpr int LANDSCAPE_VERTICAL_MARGIN = 75;
constexpr int PUNY_LANDSCAPE_SIDE = 100;

// One for every control: a size change that comes while a measurement runs waits for it.
Common::AsyncLock &ContentLock()
{
    static Common::AsyncLock lock;
    return lock;
}

} // namespace

void SingleRadioViewControl::SetDataContext(ViewModel::WavoretViewModel *value)
{
    dataContext = value;
    // A context that comes after the markup has loaded is taken over at once; an earlier one waits
    // for Control_Loaded.
    if (loaded)
        Control_Loaded();
}

void SingleRadioViewControl::Control_Loaded()
{
    loaded = true;
    wavoretViewModel = dataContext;
    Q_EMIT ViewModelChanged();
    Q_EMIT VolumeChanged();
}

PlaybackControllerModule *SingleRadioViewControl::Playback() const
{
    // The QPointer turns null when the view model is destroyed, so callers check the result at
    // each use.
    return wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
}

void SingleRadioViewControl::Control_SizeChanged(double width, double height)
{
    // Stored even while sizes are not followed, so the next measurement starts from the latest
    // one.
    actualSize = QSizeF(width, height);
    if (followsSize)
        ActivateContentTriggers();
}

QCoro::Task<> SingleRadioViewControl::SetViewData(Station singleStationEntity)
{
    // The control may be destroyed while the task is suspended; after each wait this tells whether
    // members can still be touched.
    const QPointer<SingleRadioViewControl> self(this);
    followsSize = false;
    auto *playback = Playback();
    if (singleStationEntity && playback && playback->Radio()) {
        // The header unit must hold the station before the click below acts on it.
        playback->SetUnitData(singleStationEntity, Common::UnitLocation::HEADER);
        co_await playback->Radio()->PageLoadingPlayPauseClick();
        if (!self)
            co_return;
        playback->ShowHideFooter();
    }
    // This starts no measurement itself; the next size change does. It is also reached without a
    // station or a player.
    followsSize = true;
}

QCoro::Task<> SingleRadioViewControl::ActivateContentTriggers()
{
    const QPointer<SingleRadioViewControl> self(this);
    // The guard holds the lock to the end of the task. The size is read only after the wait, so a
    // queued measurement uses the newest one.
    const auto guard = co_await ContentLock().Lock();
    if (!self)
        co_return;
    currentControlWidth = static_cast<int>(actualSize.width() - BORDER);
    currentControlHeight = static_cast<int>(actualSize.height() - BORDER);
    const int w = currentControlWidth;
    const int h = currentControlHeight;

    // Heights under 400 are landscape at any width, and from 500 on portrait. Between them the
    // width decides: a height of 450 needs at least 675 for landscape.
    const bool landscape = h < 400 || (h < 500 && w >= 1.5 * h);
    const PageContentStates state =
        landscape ? PageContentStates::Content_Landscape_Desktop_State : PageContentStates::Content_Portrait_Desktop_State;
    // Portrait with w 500 and h 700 gives min(700 - 239, 500) = 461. Landscape with w 800 and h
    // 380 gives min(800 * 0.4 - 40, 380 - 75) = 280. A landscape height of 300 or less takes the
    // fixed side.
    int side = 0;
    if (!landscape)
        side = std::min(h - PORTRAIT_TEXT_AND_BUTTONS_HEIGHT, w);
    else if (h <= 300)
        side = PUNY_LANDSCAPE_SIDE;
    else
        side = std::min(static_cast<int>(w * 0.4 - 40.0), h - LANDSCAPE_VERTICAL_MARGIN);
    set_CoverWidth(side);
    set_CoverHeight(side);

    // Unlike the cover setters, this signals only a real change, so resizing within one
    // arrangement does not set the visual state again.
    if (state != pageContentState) {
        pageContentState = state;
        Q_EMIT ContentStateChanged();
    }
}

QString SingleRadioViewControl::ContentStateName() const
{
    // The returned names differ from the enumerators' own. The default covers the unknown state
    // and the phone states, which ActivateContentTriggers does not choose.
    switch (pageContentState) {
    case PageContentStates::Content_Portrait_Desktop_State:
        return QStringLiteral("VisualSize_Portrait_Desktop_State");
    case PageContentStates::Content_Landscape_Desktop_State:
        return QStringLiteral("VisualSize_Landscape_Desktop_State");
    default:
        return QString();
    }
}

void SingleRadioViewControl::set_CoverWidth(int value)
{
    coverWidth = value;
    Q_EMIT CoverWidthChanged();
    Q_EMIT PropertyChanged(QStringLiteral("CoverWidth"));
}

void SingleRadioViewControl::set_CoverHeight(int value)
{
    coverHeight = value;
    Q_EMIT CoverHeightChanged();
    Q_EMIT PropertyChanged(QStringLiteral("CoverHeight"));
}

void SingleRadioViewControl::playPauseButton_Click()
{
    if (auto *playback = Playback())
        playback->HeaderPlayPauseButtonClick();
}

bool SingleRadioViewControl::IsRecordButtonStop(int recorderStateIndex)
{
    const auto state = static_cast<Common::ShadowRecorderState>(recorderStateIndex);
    return state == Common::ShadowRecorderState::RECORD_WAIT || state == Common::ShadowRecorderState::RECORDING;
}

void SingleRadioViewControl::recordButton_Click()
{
    auto *playback = Playback();
    auto *recorder = wavoretViewModel ? wavoretViewModel->RecorderController()->RadioRecorder() : nullptr;
    if (!playback || !playback->States() || !recorder)
        return;
    const auto &unit = *playback->States()->HeaderUnit();
    // The station is read from the header unit at the click, as this control keeps no copy of it.
    // The cast gives null when the unit holds another kind of entity.
    auto station = std::dynamic_pointer_cast<Types::Radio::BroadcastRadioSingleStationEntity>(unit.SingleView());
    // A unit without a status counts as not recording, so the click starts one.
    const bool stop = unit.UnitStatus() && IsRecordButtonStop(static_cast<int>(unit.UnitStatus()->RecorderStateIndex()));
    if (stop)
        recorder->StopRecordRadio(std::move(station));
    else
        recorder->StartRecordRadio(std::move(station));
}

void SingleRadioViewControl::Step(RequestType direction)
{
    // The more-info panel's reload of its tab joins here with that panel.
    if (auto *playback = Playback())
        playback->NavigateNextPreviouse(direction, QStringLiteral("radio"), false, true, true);
}

void SingleRadioViewControl::nextButton_Click()
{
    Step(RequestType::NAVIGATE_NEXT);
}

void SingleRadioViewControl::previousButton_Click()
{
    Step(RequestType::NAVIGATE_PREVIOUS);
}

void SingleRadioViewControl::favButton_Click()
{
    auto *playback = Playback();
    const auto pageNavigation = wavoretViewModel ? wavoretViewModel->NavigationController()->PageNavigation() : nullptr;
    // The page navigation is checked as well, because the favour goes through it; the playback
    // states only supply the item and its present mark.
    if (!playback || !playback->States() || !pageNavigation)
        return;
    const auto &unit = *playback->States()->HeaderUnit();
    // The favour blocks the service's next refresh, which would bring the new mark: refresh here.
    pageNavigation->FavorUnfavorExecute(FrameName::SINGLE_RADIO, unit.IsFavorite(), unit.ItemId(), true, QString());
}

int SingleRadioViewControl::Volume() const
{
    return VolumeSlider::Value(Playback());
}

void SingleRadioViewControl::volumeSlider_ValueChanged(double value)
{
    VolumeSlider::Apply(value, Playback());
    // The slider's binding shows what the player took.
    Q_EMIT VolumeChanged();
}

} // namespace Wavoret::Shared::Views
