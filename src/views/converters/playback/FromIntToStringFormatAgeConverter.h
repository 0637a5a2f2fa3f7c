#pragma once
// A number of seconds as "mm:ss", as an age is shown.

#include "views/converters/general/AgeConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromIntToStringFormatAgeConverter : public Wavoret::Shared::Converters::General::AgeConverter {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Wavoret::Shared::Converters::Playback
