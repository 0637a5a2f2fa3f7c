#pragma once
// The stations the user has black-listed; the navigation counts it among the radio lists.

#include "model/radio/BroadcastRadioListView.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioBlackListView : public Wavoret::Types::Radio::BroadcastRadioListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioBlackListView, BroadcastRadioListView, "Wavoret.Types.Radio")
};

} // namespace Wavoret::Types::Radio
