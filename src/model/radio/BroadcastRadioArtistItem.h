#pragma once
// An artist of the radio directory; its artistUID is the key for the artist's stations. UID and
// artistUID are one value.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioArtistItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioArtistItem, Base::BroadcastLabelItem, "Wavoret.Types.Radio",
        member(QString, artistUID, {}))

    QString UID() const override { return artistUID(); }
    void set_UID(QString value) override { set_artistUID(std::move(value)); }
};

} // namespace Wavoret::Types::Radio
