#pragma once
// A flag as a font weight. The values come from the markup.

#include "views/converters/BoolToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromBoolToFontWeightConverter : public BoolToValueConverter {
    Q_OBJECT

public:
    explicit FromBoolToFontWeightConverter(QObject *parent = nullptr) : BoolToValueConverter(FontWeightResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
