#pragma once
// The page in front as a visibility. The values come from the markup.

#include "views/converters/FromActivePageToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromActivePageToVisibilityConverter : public FromActivePageToValueConverter {
    Q_OBJECT

public:
    explicit FromActivePageToVisibilityConverter(QObject *parent = nullptr)
        : FromActivePageToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
