#pragma once
// The text of a number of seconds as "mm:ss"; the empty text for a missing or empty one.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Playback {

class FromStringToStringFormatAgeConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
