#pragma once
// The single-station answer; commands on a station's list entry build one around the entry's stream.

#include "model/base/BroadcastSingleView.h"
#include "model/radio/BroadcastRadioSingleStationEntityData.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioSingleStationEntity : public Wavoret::Types::Base::BroadcastSingleView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioSingleStationEntity, Base::BroadcastSingleView, "Wavoret.Types.Radio",
        member(record(Wavoret::Types::Radio::BroadcastRadioSingleStationEntityData), data, {}),
        presence(IsDataPresent, data))
};

} // namespace Wavoret::Types::Radio
