#pragma once
// The data of the single-station answer: the stream and what it plays. The playing unit listens to
// CurrentlyPlaying through a change signal of its own, apart from the favourite and pinned flags.

#include "model/base/BroadcastSingleViewData.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioStream.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioSingleStationEntityData : public Wavoret::Types::Base::BroadcastSingleViewData {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioSingleStationEntityData, Base::BroadcastSingleViewData, "Wavoret.Types.Radio",
        notifying_via(record(Wavoret::Types::Base::BroadcastCurrentPlaying), CurrentlyPlaying,
                      std::make_shared<Base::BroadcastCurrentPlaying>(), PropertyChangedForSingleView),
        twin(record(Wavoret::Types::Base::BroadcastCurrentPlaying), currentlyPlaying, CurrentlyPlaying),
        member(record(Wavoret::Types::Radio::BroadcastRadioStream), stream, {}))

Q_SIGNALS:
    void PropertyChangedForSingleView(const QString &name);
};

} // namespace Wavoret::Types::Radio
