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
        member(std::shared_ptr<Radio::BroadcastRadioListItem>, RadiostationInfo, {}),
        member(QString, StreamUid, {}),
        member(std::shared_ptr<BroadcastCurrentPlaying>, XmppInfo, {}))
};

} // namespace Wavoret::Types::Base
