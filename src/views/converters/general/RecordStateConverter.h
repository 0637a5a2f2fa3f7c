#pragma once
// Visible for the recorder state text "recording", collapsed for anything else.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class RecordStateConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
