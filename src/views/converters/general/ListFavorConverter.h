#pragma once
// A favourite mark as the favourite image for 1, and no image for any other mark.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class ListFavorConverter : public ValueConverter {
    Q_OBJECT

protected:
    // A missing mark answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
