#pragma once
// What a directory page (or the ongoing block of the recording tab) shows: the service's list answer
// as received, the list data the page binds to, the grouped source of its tile grid, the last
// breadcrumb, the list margin and whether the list is a search result. Every setter raises its
// notification, also when the value did not change. Used on the user interface thread.

#include "modules/model/GroupedCollectionSource.h"

#include "model/Record.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/base/BroadcastListView.h"

#include <QMarginsF>

namespace Wavoret::Shared::Model::PageStateModel {

class BasePageStateModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BasePageStateModel, Wavoret::Model::Record, "Wavoret.Shared.Model.PageStateModel",
        notifying(record(Wavoret::Shared::Model::GroupedCollectionSource), ServerItemsCollectionViewSource,
                  std::make_shared<GroupedCollectionSource>()),
        notifying(record(Wavoret::Types::Base::BroadcastBreadcrumb), LatestBroadcastBreadcrumb,
                  std::make_shared<Types::Base::BroadcastBreadcrumb>()),
        // null until the first list answer
        notifying(record(Wavoret::Types::Base::BroadcastListView), ListViewAnswer, {}),
        notifying(record(Wavoret::Types::Base::BroadcastListView), InternalListViewData,
                  std::make_shared<Types::Base::BroadcastListView>()),
        notifying(QMarginsF, ListMargin, {}),
        notifying(bool, IsSearchListView, false))

    void RaisePropertyChanged(const QString &propertyName) { Q_EMIT PropertyChanged(propertyName); }
};

} // namespace Wavoret::Shared::Model::PageStateModel
