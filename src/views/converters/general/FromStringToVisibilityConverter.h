#pragma once
// A text as a visibility. The values come from the markup.

#include "views/converters/StringToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromStringToVisibilityConverter : public StringToValueConverter {
    Q_OBJECT

public:
    explicit FromStringToVisibilityConverter(QObject *parent = nullptr)
        : StringToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
