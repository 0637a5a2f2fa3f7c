#pragma once
// The station entity that the recorder and the station unit take for a station's list entry: new
// data around the entry's stream (a new empty stream when it has none).

#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <memory>

namespace Wavoret::Shared::Command {

// withCurrentlyPlaying: the data also carries what the entry plays now (when it knows).
std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity> RadioItemStation(
    const Types::Radio::BroadcastRadioListItem &item, bool withCurrentlyPlaying = false);

} // namespace Wavoret::Shared::Command
