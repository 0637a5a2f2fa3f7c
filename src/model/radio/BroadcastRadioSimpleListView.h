#pragma once
// A station's similar stations or the artists it plays often.

#include "model/radio/BroadcastRadioListView.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioSimpleListView : public Wavoret::Types::Radio::BroadcastRadioListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioSimpleListView, BroadcastRadioListView, "Wavoret.Types.Radio")
};

} // namespace Wavoret::Types::Radio
