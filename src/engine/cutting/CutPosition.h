#pragma once
// One position of an announced song, copied from a track event: its byte count in the stream, its
// offset from the song's begin and the base64 bytes found there.

#include "model/events/XmppPosition.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Wavoret::Common::ShoutCast {

struct CutPosition {
    std::int64_t BytecountLocal = 0;
    std::int64_t Bytecount = 0;
    QString CharacteristicSequence;

    // A missing position gives zeros.
    static CutPosition From(const std::shared_ptr<Types::Xmpp::XmppPosition> &position)
    {
        if (!position) {
            return {};
        }
        return {position->bytecountLocal(), position->bytecount(), position->characteristicSequence()};
    }
};

} // namespace Wavoret::Common::ShoutCast
