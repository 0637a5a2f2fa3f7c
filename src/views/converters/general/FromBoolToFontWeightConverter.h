#pragma once
// A flag as a font weight. The values come from the markup.

#include "views/converters/BoolToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromBoolToFontWeightConverter : public Wavoret::Shared::Converters::BoolToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromBoolToFontWeightConverter(QObject *parent = nullptr) : BoolToValueConverter(FontWeightResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
