/*
 * Adds to the base list item the song's tags, a time and an id for the occurrence.
 */
#pragma once
// One played song in a station's track history.

#include "model/base/BroadcastBaseItem.h"
#include "model/media/MediaTrackTags.h"

namespace Wavoret::Types::Radio {

// time is held as text, and track starts empty, so test it first.
class BroadcastRadioTrackHistoryListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioTrackHistoryListItem, Base::BroadcastBaseItem, "Wavoret.Types.Radio",
        member(QString, time, {}),
        member(record(Wavoret::Types::Media::MediaTrackTags), track, {}),
        member(QString, trackOccurrenceUID, {}))
};

} // namespace Wavoret::Types::Radio
