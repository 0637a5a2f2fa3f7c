#pragma once
// A text, missing or empty or not, as a visibility. The values come from the markup.

#include "views/converters/StringNullOrEmptyToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromStringNullOrEmptyToVisibilityConverter : public StringNullOrEmptyToValueConverter {
    Q_OBJECT

public:
    explicit FromStringNullOrEmptyToVisibilityConverter(QObject *parent = nullptr)
        : StringNullOrEmptyToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
