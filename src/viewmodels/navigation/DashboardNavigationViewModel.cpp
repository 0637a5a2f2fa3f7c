/*
 * Turns service answers into the dashboard's grouped tiles and taps on tiles into navigation
 * triples. Loading and searching follow the same path: send the request through the links, check
 * that the root view model still exists, build the groups with ConstructServerPartDueLayout, then
 * call FinishPage. A search also clears the old tiles first and merges matching local recordings
 * into the answer before the groups are built. The coroutines hold a shared pointer to this object
 * while they wait, so it must be owned by a shared_ptr.
 */
#include "DashboardNavigationViewModel.h"

#include "PageNavigationViewModel.h"
#include "RadioNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationHelper.h"

#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/media/MediaArtist.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::ViewModel {

using Common::FrameName;
using Model::ActivePageKeeper;
using Modules::Navigation::NavigationHelper;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastHomeGroupStructure;
using Types::Base::BroadcastListView;
using Types::Dashboard::BroadcastDashboardListView;
using Types::GlobalSearch::GlobalSearchListView;
using Items = Wavoret::Model::RecordList<BroadcastBaseItem>;

namespace {

const QString RADIO = QStringLiteral("radio");

// Matches T and its subclasses, and is false for a null item because qobject_cast passes null
// through. The order of tests in DashboardServerItemNavigation matters for that reason.
template<class T>
bool Is(const std::shared_ptr<BroadcastBaseItem> &item)
{
    return qobject_cast<const T *>(item.get()) != nullptr;
}

std::shared_ptr<BroadcastHomeGroupStructure> NewGroup(const QString &title, std::shared_ptr<BroadcastBaseItem> header,
                                                      Items items)
{
    auto group = std::make_shared<BroadcastHomeGroupStructure>();
    group->set_Title(title);
    group->set_HeaderItem(std::move(header));
    group->set_Items(std::move(items));
    return group;
}

// The entries of a list that pass the test; a null list gives an empty one.
template<class Test>
Items Entries(const Items &from, Test test)
{
    // A new list is filled, so the answer's own list stays as it was. Null entries are dropped
    // before the test, which may therefore dereference its argument.
    auto entries = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
    if (from) {
        for (const auto &entry : *from)
            if (entry && test(entry))
                entries->append(entry);
    }
    return entries;
}

bool Any(const std::shared_ptr<BroadcastBaseItem> &)
{
    return true;
}

// The service client answers a failed request with an empty answer: that is no answer either.
bool HasListView(const std::shared_ptr<Types::Base::BroadcastAnswer> &answer)
{
    return answer && answer->BroadcastListViewAnswer();
}

// The list view has exactly the class BroadcastDashboardListView, which
// ConstructServerPartDueLayout requires before it replaces the page's contents.
std::shared_ptr<Types::Base::BroadcastAnswer> EmptyDashboard()
{
    auto listView = std::make_shared<BroadcastDashboardListView>();
    listView->set_groups(Wavoret::Model::NewRecordList<Types::Base::BroadcastGroup>());
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(std::move(listView));
    return answer;
}

} // namespace

// The reference and the QPointer name the same object. Calls go through the reference, while the
// pointer, which Qt clears when the object is destroyed, tells whether the reference may still be
// used.
DashboardNavigationViewModel::DashboardNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links)
    : wavoretViewModel(wavoretViewModel), root(&wavoretViewModel), links(std::move(links)),
      broadcastPageState(std::make_shared<DashboardPageStateModel>())
{
}

QCoro::Task<> DashboardNavigationViewModel::LoadDashboardPage()
{
    // Taken before the first suspension: the owner may drop this object while the request is out,
    // and the code after co_await still uses its members.
    const auto self = shared_from_this();
    Answer answer = co_await links.SendItemRequest(QStringLiteral(""), QStringLiteral("dashboard"), QStringLiteral("home"),
                                                   QStringLiteral("home"), ColumnCount(false));
    // Must come before any use of wavoretViewModel, which FinishPage reads; with the root gone the
    // reference would dangle.
    if (!root)
        co_return;
    if (!HasListView(answer))
        answer = EmptyDashboard();
    ConstructServerPartDueLayout(answer);
    FinishPage();
}

QCoro::Task<> DashboardNavigationViewModel::RefreshDashboardPage()
{
    const auto self = shared_from_this();
    // The controller may be null, in which case the start view is loaded. StartSearch is not
    // awaited, so this task can finish before the search does.
    auto *search = wavoretViewModel.SearchController();
    if (search && search->IsSearchQueryUseful())
        search->StartSearch();
    else
        co_await LoadDashboardPage();
}

// Runs the service search and the file search one after the other, the second only when the first
// has brought a list view. The returned triple carries the merged answer, the same one the page
// has just been built from.
QCoro::Task<DashboardNavigationViewModel::Result> DashboardNavigationViewModel::DashboardSearch(QString hexQuery,
                                                                                                 QString textQuery)
{
    const auto self = shared_from_this();
    // Cleared before the request, so the previous tiles are not shown while waiting or after a
    // failure.
    NullableSource();
    // Read once, so that the service and the file search work with the same column count.
    const int tileCountDivider = ColumnCount(true);
    Answer answer = co_await links.SendItemRequest(std::move(hexQuery), QStringLiteral("search"), QStringLiteral("global"),
                                                   QStringLiteral("dashboard"), tileCountDivider);
    if (!root || !HasListView(answer))
        co_return std::nullopt;
    // held: an activation may replace it while the files are searched
    const std::shared_ptr<RecordingTabViewModel::RecordNavigationViewModel> records =
        wavoretViewModel.NavigationController()->RecordNavigation();
    LocalItems localItems;
    if (records)
        localItems = co_await records->SearchByQueryFromFiles(std::move(textQuery), tileCountDivider);
    // The file search is a second suspension, so the root has to be checked again; the check above
    // covers the first wait alone.
    if (!root)
        co_return std::nullopt;
    // Must precede the layout, which copies the local list into its block: with 2 entries from the
    // service and 3 files found, the block shows 5. Files attached afterwards would not appear.
    answer = AttachLocalItemsToMainList(std::move(answer), localItems);
    ConstructServerPartDueLayout(answer);
    FinishPage();
    co_return NavigationTriple{&wavoretViewModel, std::move(answer), QStringLiteral("Dashboard")};
}

// A groupID of -1 marks a tile of the app itself, resolved at once from its navigationURL; other
// tiles go through DashboardServerItemNavigation, which may have to wait for the radio navigation.
// A null item opens nothing.
QCoro::Task<DashboardNavigationViewModel::Result>
DashboardNavigationViewModel::DashboardItemNavigation(std::shared_ptr<BroadcastBaseItem> selectedItem)
{
    if (!selectedItem)
        co_return std::nullopt;
    if (selectedItem->groupID() == -1)
        co_return DashboardLocalItemNavigation(selectedItem);
    const auto self = shared_from_this();
    co_return co_await DashboardServerItemNavigation(std::move(selectedItem));
}

// Tests the item's type in a fixed order and stops at the first match. Stations, favourites, radio
// labels and artists are passed on to the radio navigation; the remaining matches are answered
// here without a request. A type that matches nothing yields nullopt.
QCoro::Task<DashboardNavigationViewModel::Result>
DashboardNavigationViewModel::DashboardServerItemNavigation(std::shared_ptr<BroadcastBaseItem> selectedItem)
{
    const auto self = shared_from_this();
    // Held as a shared pointer so that the radio navigation stays alive across the awaits below.
    // It may be null, which each use checks.
    const std::shared_ptr<RadioNavigationViewModel> radio = wavoretViewModel.NavigationController()->RadioNavigation();
    const auto page = [this](const char *pageKey) -> Result {
        return NavigationTriple{&wavoretViewModel, nullptr, QLatin1String(pageKey)};
    };
    // The podcast entries go to the podcast navigation once it is built; until then they open nothing.
    bool toRadio = Is<Types::Radio::BroadcastRadioListItem>(selectedItem) ||
                   Is<Types::Base::BroadcastFavListItem>(selectedItem);
    // Stations and favourites skip this block. For other labels the exact, case-sensitive text is
    // compared first and the address second: "Radio" opens the radio page directly, while a label
    // "Jazz" whose URL contains "broadcast/radio" goes to the radio navigation, and one without
    // that part opens nothing.
    if (!toRadio && Is<Types::Base::BroadcastLabelItem>(selectedItem)) {
        const QString text = selectedItem->text();
        if (text == QLatin1String("Radio"))
            co_return page("Radio");
        if (text == QLatin1String("Podcast"))
            co_return page("Podcast");
        toRadio = selectedItem->navigationURL().contains(QLatin1String("broadcast/radio"));
        if (!toRadio)
            co_return std::nullopt;
    }
    if (toRadio) {
        if (!radio)
            co_return std::nullopt;
        co_return co_await radio->RadioItemNavigation(std::move(selectedItem), RADIO, FrameName::DASHBOARD, false);
    }
    if (Is<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(selectedItem))
        co_return page("Podcast");
    if (Is<Types::Media::MediaArtist>(selectedItem)) {
        if (!radio)
            co_return std::nullopt;
        co_return co_await radio->RadioArtistItemNavigation(std::move(selectedItem), RADIO, FrameName::DASHBOARD, false);
    }
    // A recording's file is already at hand, so it is wrapped in an answer built here, in the
    // single-view slot, and sent along with the page key.
    if (const auto local = std::dynamic_pointer_cast<Types::Local::BroadcastLocalListItem>(selectedItem)) {
        auto entity = std::make_shared<Types::Local::BroadcastLocalSingleFileEntity>();
        entity->set_file(local->file());
        auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
        answer->set_BroadcastSingleViewAnswer(std::move(entity));
        co_return NavigationTriple{&wavoretViewModel, std::move(answer), QStringLiteral("SingleLocalPage")};
    }
    co_return std::nullopt;
}

// The navigationURL of these tiles is a fixed keyword, compared as a whole. The sign-in tile is
// resolved at the moment of the tap, so the same tile leads to the profile page once the user is
// signed in.
DashboardNavigationViewModel::Result
DashboardNavigationViewModel::DashboardLocalItemNavigation(const std::shared_ptr<BroadcastBaseItem> &selectedItem) const
{
    const QString &path = selectedItem->navigationURL();
    QString pageKey;
    if (path == QLatin1String("local_recordings"))
        pageKey = QStringLiteral("RecordPage");
    else if (path == QLatin1String("local_sign_in"))
        pageKey = Common::Settings::LocalSettings::IsSignedin() ? QStringLiteral("ProfilePage")
                                                                : QStringLiteral("SigninPage");
    else
        return std::nullopt;
    return NavigationTriple{&wavoretViewModel, nullptr, pageKey};
}

// Builds the complete group list before touching the page state, so an unsupported answer returns
// with the current page intact.
void DashboardNavigationViewModel::ConstructServerPartDueLayout(const Answer &broadcastAnswer)
{
    const std::shared_ptr<BroadcastListView> listView = broadcastAnswer ? broadcastAnswer->BroadcastListViewAnswer()
                                                                        : nullptr;
    if (!listView)
        return;
    auto groups = Wavoret::Model::NewRecordList<BroadcastHomeGroupStructure>();
    bool isSearch = false;
    // Comparing meta-objects asks for the exact class, unlike a cast: a subclass of either list
    // view ends in the last branch. The static_cast below relies on this.
    if (listView->metaObject() == &BroadcastDashboardListView::staticMetaObject) {
        // the service's own groups are not used: the start view is one block
        groups->append(NewGroup(QStringLiteral(""), nullptr, Entries(listView->Data(), Any)));
    } else if (listView->metaObject() == &GlobalSearchListView::staticMetaObject) {
        const auto &search = static_cast<const GlobalSearchListView &>(*listView);
        // named: a range over the list of a temporary pointer would outlive the list
        const Items labels = Entries(listView->Data(), Is<Types::Base::BroadcastLabelItem>);
        for (const auto &label : *labels)
            groups->append(NewGroup(QStringLiteral(""), label, Wavoret::Model::NewRecordList<BroadcastBaseItem>()));
        // Labels already have blocks of their own, so this one takes the entries that count as
        // tiles. The three titled blocks are added even when empty: a result with 2 labels gives 5
        // groups.
        groups->append(NewGroup(QStringLiteral("global_search_data"), nullptr,
                                Entries(listView->Data(), [](const auto &entry) { return NavigationHelper::IsTile(*entry); })));
        groups->append(NewGroup(QStringLiteral("global_search_artists"), nullptr, Entries(search.Artists(), Any)));
        groups->append(NewGroup(QStringLiteral("global_search_local"), nullptr, Entries(search.Local(), Any)));
        isSearch = true;
    } else {
        return;
    }
    broadcastPageState->set_InternalListViewData(listView);
    broadcastPageState->ServerItemsCollectionViewSource()->SetSource(NavigationHelper::SetGroupTypes(std::move(groups)));
    broadcastPageState->set_IsSearchListView(isSearch);
}

// Changes the answer it is given and returns the same one. The local items go behind those already
// in the list, and a second call with the same answer would append them again.
DashboardNavigationViewModel::Answer DashboardNavigationViewModel::AttachLocalItemsToMainList(Answer broadcastAnswer,
                                                                                               const LocalItems &localItems)
{
    const auto listView = broadcastAnswer
                              ? std::dynamic_pointer_cast<GlobalSearchListView>(broadcastAnswer->BroadcastListViewAnswer())
                              : nullptr;
    if (!listView || localItems.isEmpty() || listView->metaObject() != &GlobalSearchListView::staticMetaObject)
        return broadcastAnswer;
    // An existing list is extended in place; a new one is made when the answer has none, which is
    // why set_Local is needed below.
    auto local = listView->Local() ? listView->Local() : Wavoret::Model::NewRecordList<BroadcastBaseItem>();
    for (const auto &item : localItems)
        local->append(item);
    listView->set_Local(std::move(local));
    return broadcastAnswer;
}

// Detaches the groups from the view; the stored list view and the search flag keep their values
// until the next layout.
void DashboardNavigationViewModel::NullableSource()
{
    broadcastPageState->ServerItemsCollectionViewSource()->SetSource(nullptr);
}

// Gives -1 when the link is not set, as calling an empty function object would throw.
int DashboardNavigationViewModel::ColumnCount(bool ignoreLayoutRules) const
{
    return links.GetActualColumnNumber ? links.GetActualColumnNumber(ignoreLayoutRules) : -1;
}

// Back and home are off on the dashboard; the tiles show the states of what plays and records.
void DashboardNavigationViewModel::FinishPage() const
{
    // Reads the root through the reference, so callers check the QPointer after their last wait.
    // The page navigation and the history link are both optional.
    if (const auto pageNavigation = wavoretViewModel.NavigationController()->PageNavigation())
        pageNavigation->SetNavigationButtonsState(false, false);
    // The active page is read now, after the requests, so the update is given the page in front at
    // this moment even if the user has moved on meanwhile.
    if (links.UpdatePageContentFromHistoryList)
        links.UpdatePageContentFromHistoryList(ActivePageKeeper::Instance().ActivePage());
}

} // namespace Wavoret::Shared::ViewModel
