/*
 * Requests radio lists and stations and turns the answers into page state. Apart from
 * GetRadioItemFromUid, which returns its answer raw, the requests end in ResponseProcessing: it
 * recognises the kind of answer, updates buttons, search and page state, and yields a triple keyed
 * "Play" for a station or "Radio" for a list. The triple is either navigated to at once or left to
 * the caller. Each list stores its base path in the page state, and the next item's relative
 * address is resolved against it, so answers must be processed before their items are opened.
 */
#include "RadioNavigationViewModel.h"

#include "PageNavigationViewModel.h"

#include "viewmodels/WavoretViewModel.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationHelper.h"

#include "common/settings/ApplicationSettings.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/media/MediaArtist.h"
#include "model/radio/BroadcastRadioArtistItem.h"
#include "model/radio/BroadcastRadioBlackListView.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/requests/CommonParameters.h"

#include <QUrl>

namespace Wavoret::Shared::ViewModel {

using Common::FrameName;
using Model::ActivePageKeeper;
using Modules::Navigation::NavigationHelper;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastListView;
using Types::Radio::BroadcastRadioSingleStationEntity;

namespace {

const QString RADIO = QStringLiteral("radio");
// Holds the parameter name as well as the question mark, so splitting on it leaves bare query
// text.
const QString QUERY_MARK = QStringLiteral("?query=");

// Compares meta-object addresses, so only these exact types match and a class derived from one of
// them does not. A new radio list type has to be added here, or ResponseProcessing will ignore its
// answers.
bool IsRadioList(const QMetaObject &type)
{
    for (const QMetaObject *radioList :
         {&Types::Radio::BroadcastRadioListView::staticMetaObject, &Types::Base::BroadcastFavoritesListView::staticMetaObject,
          &Types::Radio::BroadcastRadioBlackListView::staticMetaObject,
          &Types::GlobalSearch::GlobalSearchListView::staticMetaObject}) {
        if (&type == radioList)
            return true;
    }
    return false;
}

} // namespace

// The page state is created here, so the methods use it without a null test.
RadioNavigationViewModel::RadioNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links)
    : wavoretViewModel(wavoretViewModel), links(std::move(links)),
      broadcastPageState(std::make_shared<RadioPageStateModel>())
{
}

// Makes a request path from an item's address, which may be relative to the list it came from.
// With the base "/broadcast/radio/browse/HomeView/", the address "genre/?query=abc" gives
// "/broadcast/radio/browse/HomeView/genre/?query=abc". An address that already contains the core
// path is taken as complete and returned unchanged, its query included.
QString RadioNavigationViewModel::ResolveNavigationPath(const QString &navigationUrl, const QString &basePath)
{
    if (navigationUrl.contains(RadioPageStateModel::RadioCorePath()))
        return navigationUrl;
    // Only text after the mark is a query: a bare "?query=" must not send the path as the query.
    QString queryPart;
    // When the mark occurs more than once the last text wins: "a?query=x?query=y" is cut to
    // "x?query=y", split into "x" and "y", and gives "?query=y".
    if (const qsizetype mark = navigationUrl.indexOf(QUERY_MARK); mark >= 0) {
        const QStringList pieces = navigationUrl.mid(mark + QUERY_MARK.size()).split(QUERY_MARK, Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            queryPart = QUERY_MARK + pieces.last();
    }
    // Only the path of the placeholder address is kept, so a reference naming another host or
    // scheme cannot send the request anywhere else.
    const QUrl base(QStringLiteral("http://placeholder") + basePath);
    // Standard URL resolution, so the base's final slash matters: "genre/" is appended to
    // ".../HomeView/", but would replace the last segment of ".../HomeView". A ".." climbs one
    // level.
    const QUrl resolved = base.resolved(QUrl(navigationUrl));
    // path() leaves out the reference's own query, which is why queryPart is added by hand.
    // FullyEncoded keeps percent escapes, so a space stays %20 in the request.
    return resolved.path(QUrl::FullyEncoded) + queryPart;
}

// The result can be dropped because ResponseProcessing does the navigation itself. Without an
// answer the page stays as it was.
QCoro::Task<> RadioNavigationViewModel::LoadRadioPage()
{
    const auto self = shared_from_this();
    const Answer answer = co_await links.SendItemRequest(RadioPageStateModel::RadioCorePathSlash(), RADIO, RADIO, RADIO,
                                                         ColumnCount());
    ResponseProcessing(answer, true, RADIO);
}

// Repeats the request for what is in front through the page view model, then processes the answer
// without automatic navigation, so that a refresh started by a server event does not move the user
// to another page.
QCoro::Task<> RadioNavigationViewModel::RefreshRadioPage()
{
    const auto self = shared_from_this();
    const auto pageNavigation = wavoretViewModel.NavigationController()->PageNavigation();
    if (!pageNavigation)
        co_return;
    // A reference into the page state, which processing the answer may change, so it is read only
    // before the wait. Global search results are refreshed under their own broadcast type,
    // everything else, including no list at all, as plain radio.
    const auto &inFront = broadcastPageState->InternalListViewData();
    const auto broadcastType = inFront && inFront->metaObject() == &Types::GlobalSearch::GlobalSearchListView::staticMetaObject
                                   ? Common::BroadcastType::GLOBAL_RADIO_SEARCH
                                   : Common::BroadcastType::RADIO;
    const Answer answer = co_await pageNavigation->RefreshExecute(broadcastType, RADIO);
    const Result result = ResponseProcessing(answer, false, RADIO);
    if (!result) {
        // An answer of no known radio kind has not touched the page state, so the records already
        // held are presented again. With no answer at all nothing is done.
        if (answer)
            ReactivateTemplateSelectors();
        co_return;
    }
    // Only a station needs more work: ResponseProcessing has already updated the page content for
    // a list, but does not pass a station to the playback part.
    if (result->PageKey == QStringLiteral("Play")) {
        if (links.SetUnitData)
            links.SetUnitData(answer->BroadcastSingleViewAnswer(), Common::UnitLocation::HEADER);
        if (links.ShowHideFooter)
            links.ShowHideFooter();
        UpdatePageContent();
    }
}

// The query takes the place of the navigation address and goes out as given, so the caller must
// have encoded it. The column count is asked for with the layout rules ignored, unlike in the
// other requests.
QCoro::Task<RadioNavigationViewModel::Result> RadioNavigationViewModel::RadioSearch(QString hexQuery)
{
    const auto self = shared_from_this();
    const Answer answer = co_await links.SendItemRequest(hexQuery, QStringLiteral("search"), RADIO, RADIO, ColumnCount(true));
    co_return ResponseProcessing(answer, true, RADIO);
}

QCoro::Task<RadioNavigationViewModel::Result>
RadioNavigationViewModel::RadioItemNavigation(std::shared_ptr<BroadcastBaseItem> broadcastBaseItem, QString resourceType,
                                              FrameName sourceFrame, bool makeAutoNavigation)
{
    if (!broadcastBaseItem || broadcastBaseItem->navigationURL().isEmpty())
        co_return std::nullopt;
    const auto self = shared_from_this();
    // On a station's page the stored base path still belongs to the last list, so it is reset to
    // the radio root before the address is resolved. The reset stays in force until a list answer
    // brings its own path.
    if (sourceFrame == FrameName::SINGLE_RADIO)
        broadcastPageState->set_BaseRadioPath(RadioPageStateModel::RadioCorePathSlash());
    const QString path = ResolveNavigationPath(broadcastBaseItem->navigationURL(), broadcastPageState->BaseRadioPath());
    const Answer answer = co_await links.SendItemRequest(path, RADIO, RADIO, resourceType, ColumnCount());
    co_return ResponseProcessing(answer, makeAutoNavigation, resourceType);
}

// Two artist classes carry a uid, and the casts find out which one was given. A null item, another
// type or an empty uid ends in an empty result with nothing sent. The uid goes in the place of the
// navigation address.
QCoro::Task<RadioNavigationViewModel::Result>
RadioNavigationViewModel::RadioArtistItemNavigation(std::shared_ptr<BroadcastBaseItem> broadcastBaseItem,
                                                    QString resourceType, FrameName, bool makeAutoNavigation)
{
    QString artistUid;
    if (const auto *mediaArtist = qobject_cast<Types::Media::MediaArtist *>(broadcastBaseItem.get()))
        artistUid = mediaArtist->artistUID();
    else if (const auto *radioArtist = qobject_cast<Types::Radio::BroadcastRadioArtistItem *>(broadcastBaseItem.get()))
        artistUid = radioArtist->artistUID();
    if (artistUid.isEmpty())
        co_return std::nullopt;
    const auto self = shared_from_this();
    const Answer answer = co_await links.SendItemRequest(artistUid, QStringLiteral("stations_matching_artist"), RADIO,
                                                         resourceType, ColumnCount());
    co_return ResponseProcessing(answer, makeAutoNavigation, resourceType);
}

// Leaves the page state, buttons and search alone; what happens with the answer is up to the
// caller. An empty uid gives a null answer without a request.
QCoro::Task<RadioNavigationViewModel::Answer> RadioNavigationViewModel::GetRadioItemFromUid(QString itemUid,
                                                                                           QString resourceType)
{
    if (itemUid.isEmpty())
        co_return Answer{};
    const auto self = shared_from_this();
    auto parameters = std::make_shared<Types::Requests::CommonParameters>();
    parameters->set_RequestType(Common::RequestType::GET_RADIO_VIEW);
    parameters->set_BroadcastType(Common::BroadcastType::RADIO);
    parameters->set_Resource(resourceType);
    parameters->set_ItemUid(itemUid);
    co_return co_await links.SendCommonRequest(parameters);
}

// Returns a triple for a station or a radio list. A null answer or any other kind gives an empty
// result and changes nothing. The station is tested first, so it wins if a list is present too.
RadioNavigationViewModel::Result RadioNavigationViewModel::ResponseProcessing(const Answer &broadcastAnswer,
                                                                             bool makeAutoNavigation,
                                                                             const QString &resourceType)
{
    if (!broadcastAnswer)
        return std::nullopt;
    const auto pageNavigation = wavoretViewModel.NavigationController()->PageNavigation();
    Result result;
    const std::shared_ptr<BroadcastListView> listView = broadcastAnswer->BroadcastListViewAnswer();
    if (broadcastAnswer->IsSingleViewPresent(BroadcastRadioSingleStationEntity::staticMetaObject)) {
        result = NavigationTriple{&wavoretViewModel, broadcastAnswer, QStringLiteral("Play")};
        // A request made for "footer" leaves the buttons as they are; any other resource type, the
        // empty one included, updates them.
        if (resourceType != QStringLiteral("footer") && pageNavigation)
            pageNavigation->SetNavigationButtonsState(broadcastAnswer);
        if (links.ClearSearch)
            links.ClearSearch();
    } else if (listView && IsRadioList(*listView->metaObject())) {
        result = NavigationTriple{&wavoretViewModel, broadcastAnswer, QStringLiteral("Radio")};
        if (pageNavigation)
            pageNavigation->SetNavigationButtonsState(broadcastAnswer);
        // Entries that are null or have a null address are dropped. One with an empty but non-null
        // address is kept, and RadioItemNavigation later declines to open it. A list without data
        // ends up with an empty list instead of null.
        auto entries = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
        if (listView->Data()) {
            for (const auto &entry : *listView->Data()) {
                if (entry && !entry->navigationURL().isNull())
                    entries->append(entry);
            }
        }
        listView->set_Data(entries);
        const QMetaObject &listType = *listView->metaObject();
        // The search breadcrumb has to be added first, because the latest breadcrumb is then
        // picked from the extended list.
        listView->set_breadcrumbs(NavigationHelper::AddSearchBreadcrumb(listView->breadcrumbs(), &listType, listView->query()));
        broadcastPageState->set_BaseRadioPath(listView->basePath());
        broadcastPageState->set_LatestBroadcastBreadcrumb(NavigationHelper::GetLatestBreadcrumb(listView->breadcrumbs(), &listType));
        // Must precede the reading of the query below, which takes InternalListViewData from the
        // page state and uses it without a null test.
        NavigationHelper::ConstructPageDueLayout(listView, *broadcastPageState);
        if (links.SpySearchQuery)
            links.SpySearchQuery(broadcastPageState->InternalListViewData()->query());
        UpdatePageContent();
    }
    if (result && makeAutoNavigation)
        MakeAutoNavigation(result);
    return result;
}

// A list is not navigated to when the radio page is already active, since the page state has been
// updated in place. A station is always navigated to, even from another station's page.
void RadioNavigationViewModel::MakeAutoNavigation(const Result &parameters)
{
    if (!parameters)
        return;
    if (parameters->PageKey == QStringLiteral("Radio")) {
        if (ActivePageKeeper::Instance().ActivePage() != FrameName::RADIO)
            wavoretViewModel.FrameNavigator()->NavigateTo(FrameName::RADIO, *parameters);
    } else if (parameters->PageKey == QStringLiteral("Play")) {
        wavoretViewModel.FrameNavigator()->NavigateTo(FrameName::SINGLE_RADIO, *parameters);
    }
}

// Sets the records already held once more, without a request. The list layout is fed by
// ListViewAnswer and the other layouts by the grouped source; whichever is not in use is emptied,
// so that only one of them holds records.
void RadioNavigationViewModel::ReactivateTemplateSelectors()
{
    const auto &groups = broadcastPageState->ServerItemsCollectionViewSource();
    if (Common::Settings::ApplicationSettings::LayoutStyle() == QStringLiteral("List")) {
        broadcastPageState->set_ListViewAnswer(broadcastPageState->ListViewAnswer());
        if (groups->HasSource())
            groups->SetSource(nullptr);
    } else {
        if (groups->HasSource()) {
            // The rows are copied out before Reset replaces them, and the shared pointers keep the
            // records alive meanwhile.
            QList<std::shared_ptr<Wavoret::Model::Record>> same;
            for (int row = 0; row < groups->rowCount(); ++row)
                same << groups->At(row);
            groups->Reset(same);
        }
        if (broadcastPageState->ListViewAnswer())
            broadcastPageState->set_ListViewAnswer(nullptr);
    }
}

// Empties both sources whatever the layout. The base path and the breadcrumb are not assigned
// here.
void RadioNavigationViewModel::NullableSource()
{
    broadcastPageState->set_ListViewAnswer(nullptr);
    broadcastPageState->ServerItemsCollectionViewSource()->SetSource(nullptr);
}

int RadioNavigationViewModel::ColumnCount(bool ignoreLayoutRules) const
{
    return links.GetActualColumnNumber ? links.GetActualColumnNumber(ignoreLayoutRules) : -1;
}

// Passes the page active at the moment of the call. ResponseProcessing calls this before any
// automatic navigation, so there it is still the page the user is coming from.
void RadioNavigationViewModel::UpdatePageContent() const
{
    if (links.UpdatePageContentFromHistoryList)
        links.UpdatePageContentFromHistoryList(ActivePageKeeper::Instance().ActivePage());
}

} // namespace Wavoret::Shared::ViewModel
