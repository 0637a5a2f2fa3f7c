#pragma once
// Steps the answer factories share: completing image addresses, the breadcrumb trail and the
// position marks of list entries.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastBreadcrumb.h"

#include <QString>

namespace Wavoret::Api::Broadcast {

class BroadcastHelper {
public:
    // Null, empty and absolute addresses stay as they are; a path gets "https://" + server with
    // exactly one "/" between.
    static QString SetIconSource(const QString &wavoretServer, const QString &logo);
    // The same, but a missing cover becomes the package's default cover.
    static QString SetIconSourceForTrackHistory(const QString &wavoretServer, const QString &logo);
    // New list, same records, their logos completed; nothing for nothing.
    static Model::RecordList<Types::Base::BroadcastBreadcrumb> ParseBreadcrumbData(
        const QString &wavoretServer, const Model::RecordList<Types::Base::BroadcastBreadcrumb> &inputBreadcrumb);
    static Model::RecordList<Types::Base::BroadcastBaseItem> NumerateTheItems(
        const Model::RecordList<Types::Base::BroadcastBaseItem> &broadcastItems);
};

} // namespace Wavoret::Api::Broadcast
