#pragma once
// A number as an opacity step (a 32-bit number). The values come from the markup.

#include "views/converters/IntToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromIntToOpacityConverter : public Wavoret::Shared::Converters::IntToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromIntToOpacityConverter(QObject *parent = nullptr) : IntToValueConverter(Int32Result(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
