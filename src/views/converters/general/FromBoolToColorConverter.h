#pragma once
// A flag as a brush colour. The values come from the markup.

#include "views/converters/BoolToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromBoolToColorConverter : public Wavoret::Shared::Converters::BoolToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromBoolToColorConverter(QObject *parent = nullptr) : BoolToValueConverter(BrushResult(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
