#include "SingleRadioViewControl.h"

#include "VolumeSlider.h"

#include "common/AsyncLock.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace Wavoret::Shared::Views {

using Common::FrameName;
using Common::RequestType;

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

SingleRadioViewControl::SingleRadioViewControl(QQmlEngine &engine)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/CustomUIControls/SingleRadioViewControl.qml")))
{
    InitializeComponent();
}

QQuickItem *SingleRadioViewControl::Item() const
{
    return qobject_cast<QQuickItem *>(Root());
}

void SingleRadioViewControl::Connect()
{
    ConnectClicks({
        {"previousButton", SLOT(previousButton_Click())},
        {"playPauseButton", SLOT(playPauseButton_Click())},
        {"recordButton", SLOT(recordButton_Click())},
        {"nextButton", SLOT(nextButton_Click())},
        {"favUnfavButton", SLOT(favButton_Click())},
    });
    volumeSlider = FindElement(QStringLiteral("volumeSlider"), "QQuickSlider");
    if (volumeSlider)
        connect(volumeSlider, SIGNAL(moved()), this, SLOT(volumeSlider_ValueChanged()));
    contentStates = FindElement(QStringLiteral("ContentStates"), "QQuickStateGroup");
    if (QQuickItem *item = Item()) {
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            if (window != nullptr)
                Control_Loaded();
        });
    }
}

void SingleRadioViewControl::SetDataContext(QObject *value)
{
    dataContext = value;
    if (Item() != nullptr && Item()->window() != nullptr)
        Control_Loaded();
}

void SingleRadioViewControl::Control_Loaded()
{
    wavoretViewModel = qobject_cast<ViewModel::WavoretViewModel *>(dataContext.data());
    Q_EMIT ViewModelChanged();
    VolumeSlider::Show(volumeSlider, wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
}

void SingleRadioViewControl::AttachSizeChanged(bool attach)
{
    QQuickItem *item = Item();
    if (item == nullptr || attach == sizeChangedAttached)
        return;
    sizeChangedAttached = attach;
    if (attach) {
        connect(item, &QQuickItem::widthChanged, this, &SingleRadioViewControl::Control_SizeChanged);
        connect(item, &QQuickItem::heightChanged, this, &SingleRadioViewControl::Control_SizeChanged);
    } else {
        disconnect(item, &QQuickItem::widthChanged, this, &SingleRadioViewControl::Control_SizeChanged);
        disconnect(item, &QQuickItem::heightChanged, this, &SingleRadioViewControl::Control_SizeChanged);
    }
}

QCoro::Task<> SingleRadioViewControl::SetViewData(Station singleStationEntity)
{
    const QPointer<SingleRadioViewControl> self(this);
    AttachSizeChanged(false);
    auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
    if (singleStationEntity && playback && playback->Radio()) {
        playback->SetUnitData(singleStationEntity, Common::UnitLocation::HEADER);
        co_await playback->Radio()->PageLoadingPlayPauseClick();
        if (!self)
            co_return;
        playback->ShowHideFooter();
    }
    AttachSizeChanged(true);
}

void SingleRadioViewControl::Control_SizeChanged()
{
    ActivateContentTriggers();
}

QCoro::Task<> SingleRadioViewControl::ActivateContentTriggers()
{
    const QPointer<SingleRadioViewControl> self(this);
    const auto guard = co_await ContentLock().Lock();
    if (!self || Item() == nullptr)
        co_return;
    currentControlWidth = static_cast<int>(Item()->width() - BORDER);
    currentControlHeight = static_cast<int>(Item()->height() - BORDER);
    const int w = currentControlWidth;
    const int h = currentControlHeight;

    const bool landscape = h < 400 || (h < 500 && w >= 1.5 * h);
    const PageContentStates state =
        landscape ? PageContentStates::Content_Landscape_Desktop_State : PageContentStates::Content_Portrait_Desktop_State;
    int side = 0;
    if (!landscape)
        side = std::min(h - PORTRAIT_TEXT_AND_BUTTONS_HEIGHT, w);
    else if (h <= 300)
        side = PUNY_LANDSCAPE_SIDE;
    else
        side = std::min(static_cast<int>(w * 0.4 - 40.0), h - LANDSCAPE_VERTICAL_MARGIN);
    set_CoverWidth(side);
    set_CoverHeight(side);

    if (state != pageContentState) {
        pageContentState = state;
        if (contentStates)
            contentStates->setProperty("state", landscape ? QStringLiteral("VisualSize_Landscape_Desktop_State")
                                                          : QStringLiteral("VisualSize_Portrait_Desktop_State"));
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
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
        playback->HeaderPlayPauseButtonClick();
}

bool SingleRadioViewControl::IsRecordButtonStop(int recorderStateIndex)
{
    const auto state = static_cast<Common::ShadowRecorderState>(recorderStateIndex);
    return state == Common::ShadowRecorderState::RECORD_WAIT || state == Common::ShadowRecorderState::RECORDING;
}

void SingleRadioViewControl::recordButton_Click()
{
    auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
    auto *recorder = wavoretViewModel ? wavoretViewModel->RecorderController()->RadioRecorder() : nullptr;
    if (!playback || !playback->States() || !recorder)
        return;
    const auto &unit = *playback->States()->HeaderUnit();
    auto station = std::dynamic_pointer_cast<Types::Radio::BroadcastRadioSingleStationEntity>(unit.SingleView());
    const bool stop = unit.UnitStatus() && IsRecordButtonStop(static_cast<int>(unit.UnitStatus()->RecorderStateIndex()));
    if (stop)
        recorder->StopRecordRadio(std::move(station));
    else
        recorder->StartRecordRadio(std::move(station));
}

void SingleRadioViewControl::Step(RequestType direction)
{
    // The more-info panel's reload of its tab joins here with that panel.
    if (auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr)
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
    auto *playback = wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr;
    const auto pageNavigation = wavoretViewModel ? wavoretViewModel->NavigationController()->PageNavigation() : nullptr;
    if (!playback || !playback->States() || !pageNavigation)
        return;
    const auto &unit = *playback->States()->HeaderUnit();
    pageNavigation->FavorUnfavorExecute(FrameName::SINGLE_RADIO, unit.IsFavorite(), unit.ItemId(), false, QString());
}

void SingleRadioViewControl::volumeSlider_ValueChanged()
{
    VolumeSlider::Apply(volumeSlider, wavoretViewModel ? wavoretViewModel->PlaybackController() : nullptr);
}

} // namespace Wavoret::Shared::Views
