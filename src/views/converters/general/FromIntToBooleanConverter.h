#pragma once
// A number as a flag. The values come from the markup.

#include "views/converters/IntToValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class FromIntToBooleanConverter : public IntToValueConverter {
    Q_OBJECT

public:
    explicit FromIntToBooleanConverter(QObject *parent = nullptr) : IntToValueConverter(BooleanResult(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
