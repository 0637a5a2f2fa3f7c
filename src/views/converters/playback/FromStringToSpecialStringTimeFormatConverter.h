#pragma once
// The time of a date and time text (ISO 8601 or RFC 2822) as "hh:mm AM"; a time with an offset
// is shown in local time. The empty text for a missing or empty one.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromStringToSpecialStringTimeFormatConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
