#pragma once
// One group of a grouped list layout: its title, the entry shown as its header and its entries.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Base {

class BroadcastHomeGroupStructure : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastHomeGroupStructure, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, Title, {}),
        member(record(Wavoret::Types::Base::BroadcastBaseItem), HeaderItem, {}),
        member(records(BroadcastBaseItem), Items, {}))
};

} // namespace Wavoret::Types::Base
