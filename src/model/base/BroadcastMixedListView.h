#pragma once
// A list answer whose entries mix sections; nothing beyond the base list answer.

#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::Base {

class BroadcastMixedListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastMixedListView, BroadcastListView, "Wavoret.Types.Base")
};

} // namespace Wavoret::Types::Base
