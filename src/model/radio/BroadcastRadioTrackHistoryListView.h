#pragma once
// The songs a station played last.

#include "model/radio/BroadcastRadioListView.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioTrackHistoryListView : public Wavoret::Types::Radio::BroadcastRadioListView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioTrackHistoryListView, BroadcastRadioListView, "Wavoret.Types.Radio")
};

} // namespace Wavoret::Types::Radio
