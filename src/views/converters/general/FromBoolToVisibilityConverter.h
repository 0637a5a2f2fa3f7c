#pragma once
// A flag as a visibility. The values come from the markup.

#include "views/converters/BoolToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromBoolToVisibilityConverter : public Wavoret::Shared::Converters::BoolToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromBoolToVisibilityConverter(QObject *parent = nullptr) : BoolToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
