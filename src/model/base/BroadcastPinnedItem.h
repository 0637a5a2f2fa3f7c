#pragma once
// An entry pinned to the home page.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Base {

class BroadcastPinnedItem : public BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPinnedItem, BroadcastLabelItem, "Wavoret.Types.Base")
};

} // namespace Wavoret::Types::Base
