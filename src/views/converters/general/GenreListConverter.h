#pragma once
// A list of texts (genres) joined with " / "; the empty text for none.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class GenreListConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
