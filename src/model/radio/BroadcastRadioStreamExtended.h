#pragma once
// A station's stream with the station's social-media links, for the news panel.

#include "model/radio/BroadcastRadioStream.h"
#include "model/staticinfo/WebContent.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioStreamExtended : public Wavoret::Types::Radio::BroadcastRadioStream {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioStreamExtended, BroadcastRadioStream, "Wavoret.Types.Radio",
        member(record(Wavoret::Types::StaticInfo::WebContent), webContent, {}))
};

} // namespace Wavoret::Types::Radio
