#pragma once
// A player state text as the image of the button that changes it: stop while playing, play when
// stopped, paused or failed, the progress images while connecting and buffering.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class PlayStatusConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
