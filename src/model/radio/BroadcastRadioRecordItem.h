#pragma once
// How a station may be recorded and whether it records now.

#include "model/Record.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioRecordItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioRecordItem, Wavoret::Model::Record, "Wavoret.Types.Radio",
        member(bool, canRecordContinue, false),
        member(bool, canRecordApart, false),
        member(bool, isRecording, false))
};

} // namespace Wavoret::Types::Radio
