#pragma once
// The addresses of one station stream. The service's song-cutting values are kept as read; the stream
// engine cuts with values of its own.

#include "model/Record.h"

namespace Wavoret::Types::Requests {

class StreamMirrors : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(StreamMirrors, Wavoret::Model::Record, "Wavoret.Types.Requests",
        member(int, TYPE, 0),
        member(int, bitrate, 0),
        member(int, fingerprintRecording, 0),
        member(QString, fingerprintSecret, {}),
        member(list(QString), mirrors, {}),
        member(QString, name, {}),
        member(int, offsetFromTagChange, 0),
        member(int, postPad, 0),
        member(int, postSearchWindowSize, 0),
        member(int, prePad, 0),
        member(int, preSearchWindowSize, 0),
        member(int, silenceLength, 0),
        member(int, streamType, 0),
        member(QString, streamUID, {}),
        member(int, tags, 0))
};

} // namespace Wavoret::Types::Requests
