/*
 * Turns page-level commands into directory requests, sends them through the links and passes on
 * what comes back. Radio answers go to the radio view model's ResponseProcessing, which updates
 * the page state; podcast and episode answers return to the caller as a NavigationTriple keyed
 * "Episode". The favour, pin and blacklist commands do not read their answer. They share
 * isRefreshBlocked with RefreshFromXmppEvent: a favour computes it before its request goes out,
 * pin and ban clear it, and the next batch of server events uses it up.
 */
#include "PageNavigationViewModel.h"

#include "DashboardNavigationViewModel.h"
#include "RadioNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"

#include "modules/model/ActivePageKeeper.h"

#include "common/RequestHelper.h"
#include "common/settings/LocalSettings.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/requests/CommonParameters.h"

namespace Wavoret::Shared::ViewModel {

using Common::BroadcastType;
using Common::FrameName;
using Common::RequestHelper;
using Common::RequestType;
using Types::Requests::CommonParameters;

namespace {

// Fills in the three fields that the requests built here have in common. Callers add what their
// command needs, such as an item id, a new state or the spawn resources, before sending.
std::shared_ptr<CommonParameters> NewParameters(RequestType requestType, BroadcastType broadcastType, QString resource)
{
    auto parameters = std::make_shared<CommonParameters>();
    parameters->set_RequestType(requestType);
    parameters->set_BroadcastType(broadcastType);
    parameters->set_Resource(std::move(resource));
    return parameters;
}

} // namespace

// Inside the initialisers the bracketed names are the parameters. Code added to the body would see
// the moved-from links parameter under that name, so it must write this->links.
PageNavigationViewModel::PageNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links)
    : wavoretViewModel(wavoretViewModel), links(std::move(links))
{
}

// The field is assigned before either signal, so a slot that reads the property back gets the new
// value. PropertyChanged serves listeners that go by name, the second signal is the NOTIFY of the
// QML property.
void PageNavigationViewModel::set_IsBackButtonEnabled(bool value)
{
    isBackButtonEnabled = value;
    Q_EMIT PropertyChanged(QStringLiteral("IsBackButtonEnabled"));
    Q_EMIT IsBackButtonEnabledChanged();
}

void PageNavigationViewModel::set_IsHomeButtonEnabled(bool value)
{
    isHomeButtonEnabled = value;
    Q_EMIT PropertyChanged(QStringLiteral("IsHomeButtonEnabled"));
    Q_EMIT IsHomeButtonEnabledChanged();
}

// The single view is tested first, so it decides when an answer holds both kinds. It always leaves
// home enabled, while a list ties home to its back flag except on a phone.
void PageNavigationViewModel::SetNavigationButtonsState(const Answer &inputAnswer)
{
    if (!inputAnswer) {
        SetNavigationButtonsState(false, true);
    } else if (const auto singleView = inputAnswer->BroadcastSingleViewAnswer()) {
        SetNavigationButtonsState(singleView->isBackEnabled(), true);
    } else if (const auto listView = inputAnswer->BroadcastListViewAnswer()) {
        // With isBackEnabled false, a phone gets back off and home on, and any other device gets
        // both off. With it true, both are on everywhere.
        const bool isPhone = Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::MOBILE;
        SetNavigationButtonsState(listView->isBackEnabled(), isPhone || listView->isBackEnabled());
    }
}

void PageNavigationViewModel::SetNavigationButtonsState(bool isBackEnabled, bool isHomeEnabled)
{
    set_IsBackButtonEnabled(isBackEnabled);
    set_IsHomeButtonEnabled(isHomeEnabled);
}

// Returns the answer unprocessed: RefreshRadioPage, for one, feeds it to ResponseProcessing
// itself. Only the buttons are brought up to date here.
QCoro::Task<PageNavigationViewModel::Answer> PageNavigationViewModel::RefreshExecute(BroadcastType broadcastType,
                                                                                     QString resource)
{
    // The coroutine frame holds this pointer, so the view model survives until the answer arrives
    // even if its module drops it meanwhile. It requires that the object is owned by a shared_ptr,
    // otherwise shared_from_this throws. The other commands do the same.
    const auto self = shared_from_this();
    auto parameters = NewParameters(RequestType::REFRESH, broadcastType, std::move(resource));
    parameters->set_TileCountDivider(ColumnCount());
    Answer answer = co_await links.SendCommonRequest(parameters);
    // A null answer must not get through: SetNavigationButtonsState would take it as back off and
    // home on, and a failed refresh would change the buttons of a page that stays in front.
    if (answer && (answer->BroadcastSingleViewAnswer() || answer->BroadcastListViewAnswer()))
        SetNavigationButtonsState(answer);
    co_return answer;
}

QCoro::Task<> PageNavigationViewModel::RadioBackButtonExecute()
{
    const auto self = shared_from_this();
    const Answer answer =
        co_await links.SendCommonRequest(NewParameters(RequestType::BACK, BroadcastType::RADIO, QStringLiteral("radio")));
    // Looked up after the wait, so that a radio module gone by then is simply skipped. A null
    // answer may be passed on, since ResponseProcessing ignores it.
    if (const auto radio = RadioNavigation())
        radio->ResponseProcessing(answer, true, {});
}

QCoro::Task<> PageNavigationViewModel::RadioHomeButtonExecute()
{
    const auto self = shared_from_this();
    const QString radio = QStringLiteral("radio");
    const Answer answer =
        co_await links.SendItemRequest(QStringLiteral("/broadcast/radio/browse/HomeView/"), radio, radio, radio, ColumnCount());
    // Must come before ResponseProcessing, which sets the buttons again from the answer. On a
    // phone a list turns home back on; without an answer it stays off.
    set_IsHomeButtonEnabled(false);
    if (const auto radioNavigation = RadioNavigation())
        radioNavigation->ResponseProcessing(answer, true, {});
}

// Asks the server for the view that belongs to a pair of resources. The broadcast type is UNKNOWN
// because the kind of view is learnt only from the answer. Without an answer the result is empty
// and the buttons keep their state.
QCoro::Task<std::optional<NavigationTriple>> PageNavigationViewModel::SpawnViewExecute(QString spawnFromResource,
                                                                                       QString spawnToResource)
{
    const auto self = shared_from_this();
    auto parameters = NewParameters(RequestType::SPAWN_VIEW, BroadcastType::UNKNOWN, {});
    parameters->set_SpawnFromResource(std::move(spawnFromResource));
    parameters->set_SpawnToResource(std::move(spawnToResource));
    const Answer answer = co_await links.SendCommonRequest(parameters);
    if (!answer)
        co_return std::nullopt;
    // An episode and a podcast share the "Episode" page key, so the receiver has to look into the
    // answer to tell them apart.
    if (answer->IsSingleViewPresent(Types::Podcast::Episode::BroadcastPodcastSingleEpisodeView::staticMetaObject) ||
        answer->IsSingleViewPresent(Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView::staticMetaObject)) {
        SetNavigationButtonsState(answer);
        co_return NavigationTriple{&wavoretViewModel, answer, QStringLiteral("Episode")};
    }
    // a station and anything else go through the radio side alike
    const auto radio = RadioNavigation();
    // Automatic navigation is off, so the caller has to open the page from the returned triple.
    // The empty resource type is not "footer", so a station answer still updates the buttons.
    co_return radio ? radio->ResponseProcessing(answer, false, {}) : std::nullopt;
}

// Opens a podcast by its uid. Without a podcast view in the answer the result is empty and the
// buttons are left alone. With one, back is off and home on whatever the view's own flag says.
QCoro::Task<std::optional<NavigationTriple>> PageNavigationViewModel::SpawnViewEpisodeExecute(QString podcastUid)
{
    const auto self = shared_from_this();
    auto parameters = NewParameters(RequestType::GET_PODCAST_VIEW, BroadcastType::EPISODE, {});
    parameters->set_ItemUid(std::move(podcastUid));
    const Answer answer = co_await links.SendCommonRequest(parameters);
    if (!answer || !answer->IsSingleViewPresent(Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView::staticMetaObject))
        co_return std::nullopt;
    SetNavigationButtonsState(false, true);
    co_return NavigationTriple{&wavoretViewModel, answer, QStringLiteral("Episode")};
}

QCoro::Task<> PageNavigationViewModel::FavorUnfavorExecute(BroadcastType broadcastType, QString resource, int isFavorite,
                                                           int itemId, bool makeRefresh, QString additionalResource)
{
    const auto self = shared_from_this();
    // Has to precede the block and the request, as both work with the resource that is finally
    // used.
    if (!additionalResource.isEmpty())
        resource = additionalResource;
    // The radio page refreshes itself after a favour; the server's echo refresh would do it twice.
    const auto radio = RadioNavigation();
    // Set before the request is sent, because the server's event can arrive while the answer is
    // awaited. For example, RADIO with "radio" blocks on an ordinary list but not on the
    // favourites list, whose path holds the favourites part; without a radio view model it blocks
    // too. Being a plain assignment, it also lifts an earlier block when the conditions fail.
    isRefreshBlocked = broadcastType == BroadcastType::RADIO && resource != QStringLiteral("suggestion") &&
                       resource != QStringLiteral("showsAndPodcats") &&
                       !(radio && radio->BroadcastPageState()->BaseRadioPath().contains(
                                      QStringLiteral("/browse/HomeView/favorites/")));
    // The resource is copied here, not moved, because it is compared again after the wait.
    auto parameters = NewParameters(isFavorite == 0 ? RequestType::FAVOR : RequestType::UNFAVOR, broadcastType, resource);
    parameters->set_ItemId(QString::number(itemId));
    parameters->set_NewState(isFavorite == 0 ? QString() : QStringLiteral("active"));
    co_await links.SendCommonRequest(parameters);
    // The answer is not examined, so the refresh also follows a null one. The radio pointer was
    // taken before the wait and keeps that view model alive through it.
    if (makeRefresh && broadcastType == BroadcastType::RADIO && resource == QStringLiteral("radio") && radio)
        co_await radio->RefreshRadioPage();
}

// Not a coroutine itself: it returns the inner task, whose frame holds the view model. The frame
// name supplies both the broadcast type and the resource.
QCoro::Task<> PageNavigationViewModel::FavorUnfavorExecute(FrameName sourceFrame, int isFavorite, int itemId,
                                                           bool makeRefresh, QString additionalResource)
{
    return FavorUnfavorExecute(RequestHelper::GetBroadcastTypeByFrameName(sourceFrame),
                               RequestHelper::GetResourceByFrameName(sourceFrame), isFavorite, itemId, makeRefresh,
                               std::move(additionalResource));
}

QCoro::Task<> PageNavigationViewModel::PinUnpinExecute(BroadcastType broadcastType, QString resource, int isPinned,
                                                       int itemId, bool)
{
    const auto self = shared_from_this();
    // No refresh is made here and the flag parameter is unused, so the server's event has to get
    // through. The block is lifted even when isPinned is neither 0 nor 1 and nothing is sent.
    isRefreshBlocked = false;
    // With isPinned 1 and itemId -1 the request becomes UNPIN_FROM_HOME_ALL_PAGE; with itemId 42
    // it is UNPIN_FROM_HOME. The -1 is still sent, as the text "-1".
    const bool wholePage = itemId == -1;
    RequestType requestType;
    if (isPinned == 0)
        requestType = wholePage ? RequestType::PIN_TO_HOME_ALL_PAGE : RequestType::PIN_TO_HOME;
    else if (isPinned == 1)
        requestType = wholePage ? RequestType::UNPIN_FROM_HOME_ALL_PAGE : RequestType::UNPIN_FROM_HOME;
    else
        co_return;
    auto parameters = NewParameters(requestType, broadcastType, std::move(resource));
    parameters->set_ItemId(QString::number(itemId));
    co_await links.SendCommonRequest(parameters);
}

QCoro::Task<> PageNavigationViewModel::PinUnpinExecute(FrameName sourceFrame, int isPinned, int itemId, bool makeRefresh)
{
    return PinUnpinExecute(RequestHelper::GetBroadcastTypeByFrameName(sourceFrame),
                           RequestHelper::GetResourceByFrameName(sourceFrame), isPinned, itemId, makeRefresh);
}

QCoro::Task<> PageNavigationViewModel::BanUnbanExecute(BroadcastType broadcastType, QString resource, int isBlacklisted,
                                                       int itemId, bool, QString additionalResource)
{
    const auto self = shared_from_this();
    // As with pinning, the list changes only through the server's event, so a block left by an
    // earlier favour must not swallow it.
    isRefreshBlocked = false;
    if (!additionalResource.isEmpty())
        resource = additionalResource;
    auto parameters = NewParameters(isBlacklisted == 0 ? RequestType::BAN_STATION : RequestType::UNBAN_STATION,
                                    broadcastType, std::move(resource));
    parameters->set_ItemId(QString::number(itemId));
    parameters->set_NewState(QStringLiteral(""));
    co_await links.SendCommonRequest(parameters);
}

QCoro::Task<> PageNavigationViewModel::BanUnbanExecute(FrameName sourceFrame, int isBlacklisted, int itemId,
                                                       bool makeRefresh, QString additionalResource)
{
    return BanUnbanExecute(RequestHelper::GetBroadcastTypeByFrameName(sourceFrame),
                           RequestHelper::GetResourceByFrameName(sourceFrame), isBlacklisted, itemId, makeRefresh,
                           std::move(additionalResource));
}

// The events are taken by value, so the list and its records stay alive in the coroutine frame
// across the refreshes awaited in the loop.
QCoro::Task<> PageNavigationViewModel::RefreshFromXmppEvent(RefreshEvents eventsForRefresh)
{
    const auto self = shared_from_this();
    if (!isRefreshBlocked) {
        for (const auto &refreshEvent : eventsForRefresh) {
            if (!refreshEvent)
                continue;
            // Read anew for each event: the user may have changed pages while the previous refresh
            // was awaited.
            const FrameName activePage = Model::ActivePageKeeper::Instance().ActivePage();
            const QString &resource = refreshEvent->resource();
            // The more-info and podcast rows, and the ongoing list's own update, join as those view
            // models are built.
            if (resource == QStringLiteral("radio") &&
                (activePage == FrameName::RADIO || activePage == FrameName::SINGLE_RADIO)) {
                if (const auto radio = RadioNavigation())
                    co_await radio->RefreshRadioPage();
            } else if (resource == QStringLiteral("radio") && activePage == FrameName::RECORD) {
                // The recordings page needs no directory request from here; the status part
                // updates it from the history list.
                if (links.UpdatePageContentFromHistoryList)
                    links.UpdatePageContentFromHistoryList(activePage);
            } else if (resource == QStringLiteral("dashboard") && activePage == FrameName::DASHBOARD) {
                if (const auto dashboard = wavoretViewModel.NavigationController()->DashboardNavigation())
                    co_await dashboard->RefreshDashboardPage();
            }
        }
    }
    // Cleared whether the batch was handled or swallowed, so one favour costs at most one batch.
    isRefreshBlocked = false;
}

int PageNavigationViewModel::ColumnCount() const
{
    return links.GetActualColumnNumber ? links.GetActualColumnNumber(false) : -1;
}

// Null while there is no radio view model, so every caller tests it. The returned pointer keeps
// the view model alive during the caller's own waits.
std::shared_ptr<RadioNavigationViewModel> PageNavigationViewModel::RadioNavigation() const
{
    return wavoretViewModel.NavigationController()->RadioNavigation();
}

} // namespace Wavoret::Shared::ViewModel
