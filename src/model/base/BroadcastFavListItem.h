#pragma once
// A favourite-list entry; its favListUID is a value of its own, apart from UID.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Base {

class BroadcastFavListItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastFavListItem, BroadcastLabelItem, "Wavoret.Types.Base",
        member(QString, favListUID, {}))
};

} // namespace Wavoret::Types::Base
