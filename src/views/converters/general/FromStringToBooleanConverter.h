#pragma once
// A text as a flag. The values come from the markup.

#include "views/converters/StringToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromStringToBooleanConverter : public StringToValueConverter {
    Q_OBJECT

public:
    explicit FromStringToBooleanConverter(QObject *parent = nullptr) : StringToValueConverter(BooleanResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
