#pragma once
// A playback length as "hh:mm:ss", as a position is shown.

#include "views/converters/general/CurrentPositionConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class MaxPositionConverter : public Wavoret::Shared::Converters::General::CurrentPositionConverter {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Wavoret::Shared::Converters::General
