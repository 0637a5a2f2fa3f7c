#pragma once
// A country of the radio directory. UID and countryUID are one value.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Radio {

class BroadcastRadioCountryItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastRadioCountryItem, Base::BroadcastLabelItem, "Wavoret.Types.Radio",
        member(QString, countryUID, {}))

    QString UID() const override { return countryUID(); }
    void set_UID(QString value) override { set_countryUID(std::move(value)); }
};

} // namespace Wavoret::Types::Radio
