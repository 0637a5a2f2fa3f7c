#pragma once
// Visible for a list with items, collapsed for an empty one or none.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class FromListViewCountToVisibilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
