#pragma once
// A group entry with the tiles under it.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Base {

class SortedBroadcast : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(SortedBroadcast, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(std::shared_ptr<BroadcastBaseItem>, Group, std::make_shared<BroadcastBaseItem>()),
        member(Model::RecordList<BroadcastBaseItem>, Tiles, Model::NewRecordList<BroadcastBaseItem>()))
};

} // namespace Wavoret::Types::Base
