#pragma once
// A number as a visibility. The values come from the markup.

#include "views/converters/IntToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromIntToVisibilityConverter : public IntToValueConverter {
    Q_OBJECT

public:
    explicit FromIntToVisibilityConverter(QObject *parent = nullptr) : IntToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
