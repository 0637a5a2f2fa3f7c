#pragma once
// The border of a group of the home page, by the lines its header item asks for: top and bottom,
// top or bottom (1 wide); none for every other header and value.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromHeaderGroupTypeToBorderForm : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
