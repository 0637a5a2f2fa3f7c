#pragma once
// A favourite mark as the image of the button that changes it: favourite for 0, unfavourite
// otherwise.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class SingleFavorUnfavorConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
