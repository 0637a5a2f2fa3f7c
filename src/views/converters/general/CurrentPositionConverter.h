#pragma once
// A playback position as "hh:mm:ss" (days are not shown); the empty text for none.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class CurrentPositionConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
