/*
 * Builds what a directory page shows from a list answer and picks the breadcrumb for its title.
 * ConstructPageDueLayout is the entry for layout: it hands the answer to the page state, then
 * either shows it flat or passes it through ConstructGroupLayout, which splits it by IsTile and
 * ends in SetGroupTypes. The groups share the answer's item objects, so the header types set in
 * that last step are written to the answer's own items. The two breadcrumb functions work apart
 * from this and compare the list view's meta-object by address.
 */
#include "NavigationHelper.h"

#include "common/Localization.h"
#include "common/settings/ApplicationSettings.h"
#include "modules/model/pagestate/BasePageStateModel.h"
#include "modules/model/pagestate/PodcastPageStateModel.h"

#include "model/base/BroadcastFavoritesListView.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"

#include <utility>

namespace Wavoret::Shared::ViewModel::Modules::Navigation {

using Common::HeaderGroupType;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastBreadcrumb;
using Types::Base::BroadcastHomeGroupStructure;
using Types::Base::BroadcastListView;

namespace {

std::shared_ptr<BroadcastHomeGroupStructure> NewGroup(const QString &title,
                                                      std::shared_ptr<BroadcastBaseItem> headerItem,
                                                      Wavoret::Model::RecordList<BroadcastBaseItem> items)
{
    auto group = std::make_shared<BroadcastHomeGroupStructure>();
    group->set_Title(title);
    group->set_HeaderItem(std::move(headerItem));
    group->set_Items(std::move(items));
    return group;
}

// The addresses are compared, so a null type or a class derived from one of these matches nothing
// and falls through to the last return. Favourites share the radio text.
QString DefaultBreadcrumbText(const QMetaObject *listViewType)
{
    if (listViewType == &Types::Radio::BroadcastRadioListView::staticMetaObject ||
        listViewType == &Types::Base::BroadcastFavoritesListView::staticMetaObject)
        return QStringLiteral("Radio");
    if (listViewType == &Types::Podcast::Podcast::BroadcastPodcastListView::staticMetaObject)
        return QStringLiteral("Podcast");
    if (listViewType == &Types::GlobalSearch::GlobalSearchListView::staticMetaObject)
        return QStringLiteral("Search");
    return QStringLiteral("");
}

} // namespace

// Decides the split in ConstructGroupLayout: an item kind not matched here becomes a header with a
// group of its own, so a new kind of tile has to be added to this test.
bool NavigationHelper::IsTile(const BroadcastBaseItem &item)
{
    return qobject_cast<const Types::Radio::BroadcastRadioListItem *>(&item) != nullptr ||
           qobject_cast<const Types::Podcast::Podcast::BroadcastPodcastPodcastListItem *>(&item) != nullptr ||
           qobject_cast<const Types::Podcast::Episode::BroadcastPodcastEpisodeListItem *>(&item) != nullptr;
}

void NavigationHelper::ConstructPageDueLayout(const std::shared_ptr<BroadcastListView> &broadcastListView,
                                              Model::PageStateModel::BasePageStateModel &pageStateModel)
{
    if (!broadcastListView)
        return;
    if (qobject_cast<Model::PageStateModel::PodcastPageStateModel *>(&pageStateModel) != nullptr)
        broadcastListView->set_title(QStringLiteral("Podcasts"));
    // Set for both layouts, before the layout is chosen; only the flat answer and the grouped
    // source below exclude each other.
    pageStateModel.set_InternalListViewData(broadcastListView);

    const auto &source = pageStateModel.ServerItemsCollectionViewSource();
    // Only this exact text selects the flat list; any other stored style gives groups.
    if (Common::Settings::ApplicationSettings::LayoutStyle() == QLatin1String("List")) {
        pageStateModel.set_ListViewAnswer(broadcastListView);
        if (source && source->HasSource())
            source->SetSource(nullptr);
        return;
    }
    // Without a view source no groups are built, yet the flat answer is still cleared below.
    if (source)
        source->SetSource(ConstructGroupLayout(*broadcastListView));
    if (pageStateModel.ListViewAnswer())
        pageStateModel.set_ListViewAnswer(nullptr);
}

NavigationHelper::Groups NavigationHelper::ConstructGroupLayout(const BroadcastListView &broadcastListView)
{
    auto groups = Wavoret::Model::NewRecordList<BroadcastHomeGroupStructure>();
    // Null while no tile group is open, so neighbouring headers get no empty tile group between
    // them.
    Wavoret::Model::RecordList<BroadcastBaseItem> run;
    auto closeRun = [&] {
        // The exchange hands the list to the group and leaves run null, so the next tile starts a
        // new list instead of growing the closed one.
        if (run && !run->isEmpty())
            groups->append(NewGroup(QStringLiteral(""), nullptr, std::exchange(run, nullptr)));
    };
    if (const auto &data = broadcastListView.Data()) {
        for (const auto &item : *data) {
            if (!item)
                continue; // a null entry of the answer is neither a tile nor a header
            if (IsTile(*item)) {
                if (!run)
                    run = Wavoret::Model::NewRecordList<BroadcastBaseItem>();
                run->append(item);
                continue;
            }
            // Tiles gathered so far must be appended before the header to keep the answer's order.
            closeRun();
            groups->append(NewGroup(item->text(), item, Wavoret::Model::NewRecordList<BroadcastBaseItem>()));
        }
    }
    // Closes the tiles after the last header, which no later header would do. Entries H1, s1, s2,
    // H2, H3 give four groups: H1, the two tiles, H2, H3. Null data gives an empty list, not null.
    closeRun();
    return SetGroupTypes(std::move(groups));
}

NavigationHelper::Groups NavigationHelper::SetGroupTypes(Groups broadcastGroups)
{
    if (!broadcastGroups)
        return broadcastGroups;
    const auto n = broadcastGroups->size();
    // Must run from front to back, since a header's type depends on the type its predecessor has
    // just received. Run it once per list: a second pass would find the blank headers present and
    // type them like real ones.
    for (qsizetype i = 0; i < n; ++i) {
        const auto &group = broadcastGroups->at(i);
        if (!group)
            continue;
        if (!group->HeaderItem()) {
            auto blank = std::make_shared<BroadcastBaseItem>();
            blank->set_headerGroupType(HeaderGroupType::HEADER_WITH_EMPTY_SPACE);
            group->set_HeaderItem(std::move(blank));
            continue;
        }
        const auto &previous = i > 0 ? broadcastGroups->at(i - 1) : nullptr;
        const bool afterEmptySpace = previous && previous->HeaderItem() &&
                                     previous->HeaderItem()->headerGroupType() == HeaderGroupType::HEADER_WITH_EMPTY_SPACE;
        // The first group keeps this value, even when it is also the last. For H1, tiles, H2, H3
        // the types are bottom line, empty space, both lines (H2 follows tiles and is not last)
        // and no line (H3 is last and follows a header). A last header right after tiles gets the
        // top line.
        HeaderGroupType type = HeaderGroupType::HEADER_WITH_BOTTOM_LINE;
        if (i > 0 && i < n - 1)
            type = afterEmptySpace ? HeaderGroupType::HEADER_WITH_BOTH_LINE : HeaderGroupType::HEADER_WITH_BOTTOM_LINE;
        else if (i > 0)
            type = afterEmptySpace ? HeaderGroupType::HEADER_WITH_TOP_LINE : HeaderGroupType::HEADER_WITHOUT_LINE;
        group->HeaderItem()->set_headerGroupType(type);
    }
    return broadcastGroups;
}

std::shared_ptr<BroadcastBreadcrumb> NavigationHelper::GetLatestBreadcrumb(const Breadcrumbs &breadcrumbsList,
                                                                          const QMetaObject *listViewType)
{
    // a null entry from the service would leave the page's title without a breadcrumb
    if (breadcrumbsList && !breadcrumbsList->isEmpty() && breadcrumbsList->last())
        return breadcrumbsList->last();
    // Also reached when only the last entry is null; earlier entries are not tried. The new
    // breadcrumb is not added to the list, and the result is never null.
    auto breadcrumb = std::make_shared<BroadcastBreadcrumb>();
    breadcrumb->set_text(DefaultBreadcrumbText(listViewType));
    return breadcrumb;
}

NavigationHelper::Breadcrumbs NavigationHelper::AddSearchBreadcrumb(Breadcrumbs inputBreadcrumbsList,
                                                                    const QMetaObject *listViewType,
                                                                    const QString &query)
{
    // An empty but non-null list counts as present and is returned as it is. A null list with the
    // query "jazz" gets one breadcrumb, the localized word followed by ": jazz".
    if (listViewType != &Types::GlobalSearch::GlobalSearchListView::staticMetaObject || inputBreadcrumbsList ||
        query.isEmpty())
        return inputBreadcrumbsList;
    auto breadcrumb = std::make_shared<BroadcastBreadcrumb>();
    breadcrumb->set_text(Common::Localization::GetString(QStringLiteral("breadcrumb_default_search_word")) +
                         QStringLiteral(": ") + query);
    auto breadcrumbs = Wavoret::Model::NewRecordList<BroadcastBreadcrumb>();
    breadcrumbs->append(std::move(breadcrumb));
    return breadcrumbs;
}

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
