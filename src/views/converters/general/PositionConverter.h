#pragma once
// A playback position as its number of seconds, for a slider; 0 for none.

#include "views/converters/DurationConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class PositionConverter : public Wavoret::Shared::Converters::DurationConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
