#pragma once
// Base of the data records of single-item answers; the pages bind to its favourite and pinned flags.

#include "model/Record.h"

namespace Wavoret::Types::Base {

class BroadcastSingleViewData : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastSingleViewData, Wavoret::Model::Record, "Wavoret.Types.Base",
        notifying(int, IsFavorite, -1),
        notifying(int, IsPinned, -1),
        member(QString, TYPE, {}),
        twin(int, isFavorite, IsFavorite),
        twin(int, isPinned, IsPinned),
        member(int, itemID, 0),
        member(QString, navigationURL, {}))
};

} // namespace Wavoret::Types::Base
