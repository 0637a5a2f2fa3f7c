#pragma once
// Base of every list answer of the directory: its entries, trail, paging and favourite state.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastBreadcrumb.h"

namespace Wavoret::Types::Base {

class BroadcastListView : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastListView, Wavoret::Model::Record, "Wavoret.Types.Base",
        notifying(records(BroadcastBaseItem), Data, Model::NewRecordList<BroadcastBaseItem>()),
        notifying(int, IsFavorite, -1),
        notifying(int, IsPinned, -1),
        member(QString, TYPE, {}),
        member(QString, basePath, {}),
        notifying(records(BroadcastBreadcrumb), breadcrumbs, {}),
        member(bool, isBackEnabled, false),
        twin(int, isFavorite, IsFavorite),
        member(bool, isNextEnabled, false),
        twin(int, isPinned, IsPinned),
        member(bool, isPreviousEnabled, false),
        member(QString, query, QStringLiteral("")),
        member(QString, resource, {}),
        member(int, revision, 0),
        notifying(QString, title, QStringLiteral("")),
        // the service sends the entries as "data", which the answer factories take out and build
        offwire_twin(records(BroadcastBaseItem), data, Data))

    void RaisePropertyChanged(const QString &propertyName) { Q_EMIT PropertyChanged(propertyName); }
};

} // namespace Wavoret::Types::Base
