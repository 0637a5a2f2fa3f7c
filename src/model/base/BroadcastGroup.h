#pragma once
// One group that a list answer offers.

#include "model/Record.h"

namespace Wavoret::Types::Base {

class BroadcastGroup : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastGroup, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, TYPE, {}),
        member(int, itemID, 0),
        member(QString, name, {}),
        member(QString, navigationURL, {}))
};

} // namespace Wavoret::Types::Base
