#pragma once
// A number as a text. The values come from the markup.

#include "views/converters/IntToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromIntToStringConverter : public Wavoret::Shared::Converters::IntToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromIntToStringConverter(QObject *parent = nullptr) : IntToValueConverter(TextResult(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
