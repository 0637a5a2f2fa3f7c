#pragma once
// An entry together with its navigation path, as the service layer carries it around.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Base {

class BroadcastItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastItem, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, Path, {}),
        member(record(Wavoret::Types::Base::BroadcastBaseItem), Item, {}))
};

} // namespace Wavoret::Types::Base
