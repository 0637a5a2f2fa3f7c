#pragma once
// A number as a flag. The values come from the markup.

#include "views/converters/IntToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromIntToBooleanConverter : public Wavoret::Shared::Converters::IntToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromIntToBooleanConverter(QObject *parent = nullptr) : IntToValueConverter(BooleanResult(), parent) {}
};

} // namespace Wavoret::Shared::Converters::General
