#pragma once
// A station's entry in a directory list: its stream and what it plays at the moment.

#include "model/base/BroadcastBaseItem.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioStream.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioListItem : public Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioListItem, Base::BroadcastBaseItem, "Wavoret.Types.Radio",
        notifying(std::shared_ptr<Base::BroadcastCurrentPlaying>, CurrentlyPlaying, {}),
        twin(std::shared_ptr<Base::BroadcastCurrentPlaying>, currentlyPlaying, CurrentlyPlaying),
        member(std::shared_ptr<BroadcastRadioStream>, stream, {}),
        presence(IsStreamExist, stream),
        presence(IsCurrentlyPlayingExist, currentlyPlaying))
};

} // namespace Wavoret::Types::Radio
