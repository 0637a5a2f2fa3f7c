#pragma once
// A playback unit's kind as a visibility. The values come from the markup.

#include "views/converters/FromUnitTypeToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromUnitTypeToVisibilityConverter : public Wavoret::Shared::Converters::FromUnitTypeToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromUnitTypeToVisibilityConverter(QObject *parent = nullptr)
        : FromUnitTypeToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Playback
