#pragma once
// A value, missing or not, as a number. The values come from the markup.

#include "views/converters/NullToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromNullToDoubleConverter : public Wavoret::Shared::Converters::NullToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromNullToDoubleConverter(QObject *parent = nullptr) : NullToValueConverter(DoubleResult(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
