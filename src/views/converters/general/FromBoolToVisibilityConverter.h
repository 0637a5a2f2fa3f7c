#pragma once
// A flag as a visibility. The values come from the markup.

#include "views/converters/BoolToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromBoolToVisibilityConverter : public BoolToValueConverter {
    Q_OBJECT

public:
    explicit FromBoolToVisibilityConverter(QObject *parent = nullptr) : BoolToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
