#pragma once
// A flag as a visibility: true is visible.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class ListVisibilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    // A missing flag answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
