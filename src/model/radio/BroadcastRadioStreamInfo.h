#pragma once
// What can be recorded of a stream and whether it records now, with the station's entry and song.

#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Types::Base {

class BroadcastRadioStreamInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioStreamInfo, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(bool, CanRecordApart, false),
        member(bool, CanRecordContinue, false),
        member(bool, IsRecording, false),
        member(record(Wavoret::Types::Radio::BroadcastRadioListItem), RadiostationInfo, {}),
        member(QString, StreamUid, {}),
        member(record(Wavoret::Types::Base::BroadcastCurrentPlaying), XmppInfo, {}))
};

} // namespace Wavoret::Types::Base
