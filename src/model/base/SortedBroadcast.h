#pragma once
// A group entry with the tiles under it.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Base {

class SortedBroadcast : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(SortedBroadcast, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(record(Wavoret::Types::Base::BroadcastBaseItem), Group, std::make_shared<BroadcastBaseItem>()),
        member(records(BroadcastBaseItem), Tiles, Model::NewRecordList<BroadcastBaseItem>()))
};

} // namespace Wavoret::Types::Base
