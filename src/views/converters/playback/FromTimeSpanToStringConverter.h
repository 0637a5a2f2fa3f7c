#pragma once
// A duration as "hh:mm:ss" (days and the sign are not shown).

#include "views/converters/DurationConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromTimeSpanToStringConverter : public Wavoret::Shared::Converters::DurationConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    // A missing duration answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
