/*
 * Turns pointer, selection and gamepad input on item lists into page navigation, playback or
 * context menu requests. The navigating handlers take the action lock, let NavigationStep ask the
 * dashboard or radio view model for a navigation triple, and let NavigationParametersProcessing
 * choose the page to open from it. Taps and clicks first wait for a possible double tap, which
 * cancels them through singleTap. The menu handlers need no triple and emit OnContextMenuRequested
 * directly; Holding, RightTapped and PointerPressed share isPointerPressed.
 */
#include "ItemsViewNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include "common/ActionLocker.h"
#include "common/settings/LocalSettings.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/radio/BroadcastRadioArtistItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTimer>

namespace Wavoret::Shared::ViewModel {

using Common::ActionLocker;
using Common::FrameName;

namespace {

const QString RADIO = QStringLiteral("radio");

// Every exit of a list handler releases the action lock, also an ignored input's and an exception's.
struct UnlockOnExit {
    // Written out because declaring the copy constructor, even as deleted, removes the implicit
    // default one.
    UnlockOnExit() = default;
    // A copy would release the lock a second time when it is destroyed.
    UnlockOnExit(const UnlockOnExit &) = delete;
    UnlockOnExit &operator=(const UnlockOnExit &) = delete;
    ~UnlockOnExit() { ActionLocker::Instance().UnlockActions(); }
};

// The lock test: false when another handler holds the lock; otherwise takes it.
bool TakeActions()
{
    if (ActionLocker::Instance().ActionsAreLocked())
        return false;
    ActionLocker::Instance().LockActions();
    return true;
}

// Also true for classes derived from T; a null item gives false, because qobject_cast passes null
// through.
template<class T>
bool Is(const ItemsViewNavigationViewModel::Item &item)
{
    return qobject_cast<T *>(item.get()) != nullptr;
}

} // namespace

ItemsViewNavigationViewModel::ItemsViewNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links)
    : wavoretViewModel(wavoretViewModel), links(std::move(links))
{
    const auto family = Common::Settings::LocalSettings::DeviceFamily();
    const bool noWait = family == Common::DeviceFamily::MOBILE || family == Common::DeviceFamily::XBOX;
    // Mobile and Xbox act on a tap at once; other families wait 300 ms so that a double tap can
    // still cancel it.
    timeoutForDoubleTapped = std::chrono::milliseconds(noWait ? 0 : 300);
}

bool ItemsViewNavigationViewModel::SingleTap() const
{
    // The mutex covers this one flag and is released on return, so it is not held while a handler
    // is suspended.
    const std::lock_guard guard(lockObject);
    return singleTap;
}

void ItemsViewNavigationViewModel::set_SingleTap(bool value)
{
    const std::lock_guard guard(lockObject);
    singleTap = value;
}

QCoro::Task<bool> ItemsViewNavigationViewModel::ItemClick(ItemInput e, FrameName sourceFrame)
{
    return WaitAndNavigate(std::move(e), sourceFrame, false);
}

QCoro::Task<bool> ItemsViewNavigationViewModel::Tapped(ItemInput e, FrameName sourceFrame)
{
    return WaitAndNavigate(std::move(e), sourceFrame, true);
}

// Shared body of ItemClick and Tapped. The input is taken by value because a reference could
// dangle once the coroutine suspends. The result is true when the current page stays in front in
// the narrowest layout, and false when the input was dropped or another page was opened.
QCoro::Task<bool> ItemsViewNavigationViewModel::WaitAndNavigate(ItemInput e, FrameName sourceFrame, bool isTap)
{
    // Keeps the view model alive while the coroutine is suspended; the object must therefore be
    // owned by a shared_ptr.
    const auto self = shared_from_this();
    const UnlockOnExit unlock;
    set_SingleTap(true);
    // With a timeout of 0 the coroutine does not suspend here and goes straight on to the checks.
    if (timeoutForDoubleTapped.count() >= 1)
        co_await QCoro::sleepFor(timeoutForDoubleTapped);
    // DoubleTapped or SetZeroState may have cleared the flag during the wait; this tap is then
    // dropped.
    if (!SingleTap())
        co_return false;
    // Taken after the wait, not before it: a double tap arriving within the 300 ms would otherwise
    // find the actions locked and play nothing.
    if (!TakeActions())
        co_return false;
    // A tap is ignored when it comes from the play/pause area, which has its own action; a click
    // is ignored when its source has any tag at all.
    const bool tagged = isTap ? e.SourceTag == QStringLiteral("PlayPauseButtonArea") : !e.SourceTag.isEmpty();
    if (tagged || !e.SelectedItem)
        co_return false;
    const auto result = co_await NavigationStep(e.SelectedItem, sourceFrame, isTap, false);
    co_return NavigationParametersProcessing(result, sourceFrame);
}

// Navigates without the double tap wait and passes isSelection, which makes NavigationStep ignore
// selections on the recording page.
QCoro::Task<bool> ItemsViewNavigationViewModel::SelectionChanged(ItemInput e, FrameName sourceFrame)
{
    const auto self = shared_from_this();
    const UnlockOnExit unlock;
    if (!TakeActions() || !e.SelectedItem)
        co_return false;
    const auto result = co_await NavigationStep(e.SelectedItem, sourceFrame, false, true);
    co_return NavigationParametersProcessing(result, sourceFrame);
}

QCoro::Task<> ItemsViewNavigationViewModel::DoubleTapped(ItemInput e, FrameName)
{
    const auto self = shared_from_this();
    const UnlockOnExit unlock;
    // Cleared before the lock test, so that a waiting tap is cancelled even if this handler then
    // gives up.
    set_SingleTap(false);
    if (!TakeActions() || !e.SelectedItem)
        co_return;
    // Podcast and episode entries join with their playback units.
    if (Is<Types::Radio::BroadcastRadioListItem>(e.SelectedItem) && links.PlayRadioItem)
        co_await links.PlayRadioItem(e.SelectedItem);
}

// Navigates to the item behind a group's header; a group without a header item is ignored.
QCoro::Task<bool> ItemsViewNavigationViewModel::HeaderGridClick(Group group, FrameName sourceFrame)
{
    const auto self = shared_from_this();
    const UnlockOnExit unlock;
    if (!TakeActions() || !group || !group->HeaderItem())
        co_return false;
    const auto result = co_await NavigationStep(group->HeaderItem(), sourceFrame, false, false);
    co_return NavigationParametersProcessing(result, sourceFrame);
}

QCoro::Task<bool> ItemsViewNavigationViewModel::XboxHeaderGridClick(Group group, FrameName sourceFrame)
{
    return HeaderGridClick(std::move(group), sourceFrame);
}

QCoro::Task<bool> ItemsViewNavigationViewModel::KeyDown(int virtualKey, std::optional<FocusedElement> focusedElement,
                                                        FrameName sourceFrame)
{
    // No lock is taken here: the handlers called below take it themselves and would give up if it
    // were already held.
    const auto self = shared_from_this();
    if (virtualKey == GAMEPAD_A && focusedElement && focusedElement->HeaderContent)
        co_return co_await XboxHeaderGridClick(focusedElement->HeaderContent, sourceFrame);
    if (virtualKey == GAMEPAD_MENU && focusedElement)
        co_return XboxContextMenuClicked(*focusedElement, sourceFrame);
    co_return false;
}

bool ItemsViewNavigationViewModel::XboxContextMenuClicked(const FocusedElement &focusedElement, FrameName sourceFrame)
{
    const UnlockOnExit unlock;
    if (!TakeActions())
        return false;
    // The focused entry goes first; a focused group header stands in with its header item.
    const Item item = focusedElement.Content
                          ? focusedElement.Content
                          : (focusedElement.HeaderContent ? focusedElement.HeaderContent->HeaderItem() : nullptr);
    if (!item)
        return false;
    Q_EMIT OnContextMenuRequested(item, focusedElement.TopLeft, sourceFrame);
    return true;
}

// Raises the same menu request as the pointer handlers, for callers that already know the item and
// its position.
bool ItemsViewNavigationViewModel::CommandContextMenuClicked(const Item &broadcastBaseItem, QPointF topLeft,
                                                             FrameName sourceFrame)
{
    const UnlockOnExit unlock;
    if (!TakeActions() || !broadcastBaseItem)
        return false;
    Q_EMIT OnContextMenuRequested(broadcastBaseItem, topLeft, sourceFrame);
    return true;
}

bool ItemsViewNavigationViewModel::Holding(const ItemInput &e, FrameName sourceFrame)
{
    const UnlockOnExit unlock;
    // Touch reports holding more than once per press: the menu shows on every other report.
    isPointerPressed = !isPointerPressed;
    // Starting from a cleared flag, reports 1 and 3 show the menu; after PointerPressed has set
    // it, reports 2 and 4 do. The flag is flipped above even when the lock or the item is missing.
    if (TakeActions() && isPointerPressed && e.SelectedItem)
        Q_EMIT OnContextMenuRequested(e.SelectedItem, e.Position, sourceFrame);
    return true;
}

bool ItemsViewNavigationViewModel::RightTapped(const ItemInput &e, FrameName sourceFrame)
{
    const UnlockOnExit unlock;
    // Needs a flag set by PointerPressed or left set by Holding; without it the input counts as
    // not handled.
    if (!isPointerPressed)
        return false;
    if (TakeActions() && e.SelectedItem)
        Q_EMIT OnContextMenuRequested(e.SelectedItem, e.Position, sourceFrame);
    // Cleared even when no menu was raised, so the next right tap needs a new press.
    isPointerPressed = false;
    return true;
}

void ItemsViewNavigationViewModel::PointerPressed()
{
    isPointerPressed = true;
}

// Forgets a press in progress and drops a tap that is still in its double tap wait.
void ItemsViewNavigationViewModel::SetZeroState()
{
    isPointerPressed = false;
    set_SingleTap(false);
}

// Picks the view model that resolves the item, by the page the input came from. An empty result
// means nothing to open: the page has no row here, the view model is not there, or this kind of
// input does not navigate on that page.
QCoro::Task<std::optional<NavigationTriple>> ItemsViewNavigationViewModel::NavigationStep(Item item, FrameName sourceFrame,
                                                                                         bool isTap, bool isSelection)
{
    // The podcast and episode rows join as those view models are built.
    if (sourceFrame == FrameName::DASHBOARD) {
        const auto dashboard = wavoretViewModel.NavigationController()->DashboardNavigation();
        if (!dashboard)
            co_return std::nullopt;
        co_return co_await dashboard->DashboardItemNavigation(std::move(item));
    }
    const auto radio = wavoretViewModel.NavigationController()->RadioNavigation();
    if (!radio)
        co_return std::nullopt;
    switch (sourceFrame) {
    case FrameName::RADIO:
        co_return co_await radio->RadioItemNavigation(item, RADIO, sourceFrame, false);
    case FrameName::RECORD:
        if (isSelection)
            co_return std::nullopt;
        co_return co_await radio->RadioItemNavigation(item, RADIO, sourceFrame, false);
    case FrameName::SINGLE_RADIO:
        if (Is<Types::Radio::BroadcastRadioListItem>(item) || Is<Types::Radio::BroadcastRadioGenreItem>(item))
            co_return co_await radio->RadioItemNavigation(item, RADIO, sourceFrame, false);
        // Artists react to a tap alone; clicks, selections and headers pass isTap as false and end
        // in the empty result.
        if (isTap && Is<Types::Radio::BroadcastRadioArtistItem>(item))
            co_return co_await radio->RadioArtistItemNavigation(item, RADIO, sourceFrame, false);
        co_return std::nullopt;
    default:
        co_return std::nullopt;
    }
}

// Chooses the target page from the source page and the views present in the answer, and navigates
// there with the whole triple. Returns true just when no page was opened, the current one has
// content to show and the layout is the narrowest.
bool ItemsViewNavigationViewModel::NavigationParametersProcessing(const std::optional<NavigationTriple> &parameters,
                                                                  FrameName sourceFrame)
{
    if (!parameters)
        return false;
    const auto &answer = parameters->Answer;
    // Tolerates a null answer, which counts as holding no view.
    const auto has = [&](const QMetaObject &single, const QMetaObject *list = nullptr) {
        return answer && (answer->IsSingleViewPresent(single) || (list && answer->IsListViewPresent(*list)));
    };
    const QMetaObject &station = Types::Radio::BroadcastRadioSingleStationEntity::staticMetaObject;
    const QMetaObject &radioList = Types::Radio::BroadcastRadioListView::staticMetaObject;
    const QMetaObject &podcast = Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView::staticMetaObject;
    const QMetaObject &episode = Types::Podcast::Episode::BroadcastPodcastSingleEpisodeView::staticMetaObject;

    std::optional<FrameName> target;
    bool stays = false;
    switch (sourceFrame) {
    case FrameName::DASHBOARD: {
        // The dashboard goes by the page key instead of the answer's views: "Play", for example,
        // opens SINGLE_RADIO.
        static const QHash<QString, FrameName> pages{
            {QStringLiteral("Radio"), FrameName::RADIO},       {QStringLiteral("Podcast"), FrameName::PODCAST},
            {QStringLiteral("Episode"), FrameName::EPISODE},   {QStringLiteral("Play"), FrameName::SINGLE_RADIO},
            {QStringLiteral("RecordPage"), FrameName::RECORD}, {QStringLiteral("SingleLocalPage"), FrameName::SINGLE_LOCAL},
            {QStringLiteral("SigninPage"), FrameName::SIGNIN}, {QStringLiteral("ProfilePage"), FrameName::PROFILE}};
        // Tested first because value() would return a default FrameName for an unknown key, and
        // that would be taken for a target.
        if (pages.contains(parameters->PageKey))
            target = pages.value(parameters->PageKey);
        break;
    }
    case FrameName::RADIO:
        // A station wins over a list; with a radio list alone the radio page stays in front.
        if (has(station))
            target = FrameName::SINGLE_RADIO;
        else
            stays = answer && answer->IsListViewPresent(radioList);
        break;
    case FrameName::PODCAST:
        if (has(podcast) || has(episode))
            target = FrameName::EPISODE;
        else
            stays = true;
        break;
    case FrameName::SINGLE_RADIO:
        // The order decides when an answer holds several views: a station comes before a radio
        // list, and a list before a podcast.
        if (has(station))
            target = FrameName::SINGLE_RADIO;
        else if (answer && answer->IsListViewPresent(radioList))
            target = FrameName::RADIO;
        else if (has(podcast))
            target = FrameName::EPISODE;
        break;
    case FrameName::RECORD:
        if (has(station))
            target = FrameName::SINGLE_RADIO;
        break;
    default:
        break;
    }
    if (target) {
        wavoretViewModel.FrameNavigator()->NavigateTo(*target, *parameters);
        // False although navigation took place: the result tells whether the current page stays,
        // not whether the input succeeded.
        return false;
    }
    return stays && IsNarrowestLayout();
}

bool ItemsViewNavigationViewModel::IsNarrowestLayout() const
{
    // Without a Ranges link the layout counts as not the narrowest, so the handlers report false.
    return links.Ranges && links.Ranges() == Common::SizeRanges::EQUAL_OR_MORE_THEN_0;
}

} // namespace Wavoret::Shared::ViewModel
