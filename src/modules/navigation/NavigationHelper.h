#pragma once
// Turns a list answer of the directory into what a page shows: a flat list or titled groups of tiles
// whose header items say which separator lines they draw; finds the breadcrumb a page shows as its
// title and adds one for a search. Holds no state. Used on the user interface thread.

#include "model/Record.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastListView.h"

#include <QMetaObject>
#include <QString>

#include <memory>

namespace Wavoret::Shared::Model::PageStateModel {
class BasePageStateModel;
}

namespace Wavoret::Shared::ViewModel::Modules::Navigation {

class NavigationHelper {
public:
    using Groups = Wavoret::Model::RecordList<Types::Base::BroadcastHomeGroupStructure>;
    using Breadcrumbs = Wavoret::Model::RecordList<Types::Base::BroadcastBreadcrumb>;

    // The answer becomes the page's list data, shown as a list or as grouped tiles by the layout the
    // user chose; the other form is cleared. A null answer changes nothing.
    static void ConstructPageDueLayout(const std::shared_ptr<Types::Base::BroadcastListView> &broadcastListView,
                                       Model::PageStateModel::BasePageStateModel &pageStateModel);

    // Stations, podcasts and episodes (and kinds derived from them) are tiles; every other entry heads a group.
    static bool IsTile(const Types::Base::BroadcastBaseItem &item);
    // Every header is a group of its own with no tiles; the tiles between headers form untitled groups.
    static Groups ConstructGroupLayout(const Types::Base::BroadcastListView &broadcastListView);
    // Gives every group a typed header item; answers the same list.
    static Groups SetGroupTypes(Groups broadcastGroups);

    // The last breadcrumb, or a default one named by the answer's exact type (no derived types).
    static std::shared_ptr<Types::Base::BroadcastBreadcrumb> GetLatestBreadcrumb(const Breadcrumbs &breadcrumbsList,
                                                                                const QMetaObject *listViewType);
    // A search answer that came without breadcrumbs gets one for its query; any other list is
    // answered unchanged.
    static Breadcrumbs AddSearchBreadcrumb(Breadcrumbs inputBreadcrumbsList, const QMetaObject *listViewType,
                                           const QString &query);
};

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
