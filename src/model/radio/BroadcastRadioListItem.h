#pragma once
// A station's entry in a directory list: its stream and what it plays at the moment.

#include "model/base/BroadcastBaseItem.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioStream.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioListItem, Base::BroadcastBaseItem, "Wavoret.Types.Radio",
        notifying(record(Wavoret::Types::Base::BroadcastCurrentPlaying), CurrentlyPlaying, {}),
        twin(record(Wavoret::Types::Base::BroadcastCurrentPlaying), currentlyPlaying, CurrentlyPlaying),
        member(record(Wavoret::Types::Radio::BroadcastRadioStream), stream, {}),
        presence(IsStreamExist, stream),
        presence(IsCurrentlyPlayingExist, currentlyPlaying))
};

} // namespace Wavoret::Types::Radio
