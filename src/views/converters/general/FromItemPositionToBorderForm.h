#pragma once
// The border of a list entry by its place: a line below the first and middle entries, none below
// the last or a lone one, nor for any other value.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromItemPositionToBorderForm : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
