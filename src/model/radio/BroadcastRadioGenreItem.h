#pragma once
// A genre of the radio directory. UID and genreUID are one value.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioGenreItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioGenreItem, Base::BroadcastLabelItem, "Wavoret.Types.Radio",
        member(QString, genreUID, {}))

    QString UID() const override { return genreUID(); }
    void set_UID(QString value) override { set_genreUID(std::move(value)); }
};

} // namespace Wavoret::Types::Radio
