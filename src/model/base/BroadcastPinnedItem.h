#pragma once
// An entry pinned to the home page.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Base {

class BroadcastPinnedItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPinnedItem, BroadcastLabelItem, "Wavoret.Types.Base")
};

} // namespace Wavoret::Types::Base
