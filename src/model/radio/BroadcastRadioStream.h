/*
 * Holds one stream's description and ids next to its changing state. The two changing values,
 * Status and IsBlacklisted, are declared as notifying, while the descriptive ones are plain
 * members.
 */
#pragma once
// A station's stream as the service lists it, with the live state of its controller.

#include "model/Record.h"
#include "model/living/ControllerStatus.h"

namespace Wavoret::Types::Radio {

// Status starts with a ControllerStatus object rather than empty, so a new stream already has one
// to read. isBlacklisted is declared as the twin of IsBlacklisted, not as a member with a default
// of its own.
class BroadcastRadioStream : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioStream, Wavoret::Model::Record, "Wavoret.Types.Radio",
        notifying(int, IsBlacklisted, 0),
        notifying(record(Wavoret::Types::LivingItems::ControllerStatus), Status,
                  std::make_shared<LivingItems::ControllerStatus>()),
        member(QString, TYPE, {}),
        member(int, bitrate, 0),
        member(QString, country, {}),
        member(int, cutQuality, 0),
        member(QString, flag, {}),
        member(list(QString), genreNames, {}),
        member(bool, hasPrerollAds, false),
        twin(int, isBlacklisted, IsBlacklisted),
        member(QString, logo, {}),
        member(QString, logoDominantColor, {}),
        member(int, logo_h, 0),
        member(int, logo_w, 0),
        member(QString, name, {}),
        member(int, perfectCuts, 0),
        member(int, ranking, 0),
        member(QString, stationUID, {}),
        member(QString, streamDisplayType, {}),
        member(int, streamType, 0),
        member(QString, streamUID, {}),
        member(int, tags, 0),
        member(QString, web, {}))
};

} // namespace Wavoret::Types::Radio
