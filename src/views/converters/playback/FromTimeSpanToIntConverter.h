#pragma once
// A duration as its number of seconds.

#include "views/converters/DurationConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromTimeSpanToIntConverter : public Wavoret::Shared::Converters::DurationConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    // A missing duration answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Playback
