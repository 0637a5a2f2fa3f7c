/*
 * Builds a fresh station entity around a list entry, filling the data first and then moving it
 * into the entity, so each call returns an entity of its own.
 */
#include "RadioItemStation.h"

namespace Wavoret::Shared::Command {

using namespace Types::Radio;

std::shared_ptr<BroadcastRadioSingleStationEntity> RadioItemStation(const BroadcastRadioListItem &item,
                                                                    bool withCurrentlyPlaying)
{
    auto data = std::make_shared<BroadcastRadioSingleStationEntityData>();
    // An entry without a stream gives an empty stream object, so the data is not handed a null
    // one.
    data->set_stream(item.stream() ? item.stream() : std::make_shared<BroadcastRadioStream>());
    if (withCurrentlyPlaying && item.currentlyPlaying())
        data->set_currentlyPlaying(item.currentlyPlaying());
    auto station = std::make_shared<BroadcastRadioSingleStationEntity>();
    station->set_data(std::move(data));
    return station;
}

} // namespace Wavoret::Shared::Command
