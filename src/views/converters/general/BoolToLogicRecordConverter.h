#pragma once
// The record button's text for a recording flag: stop while it records, record otherwise.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class BoolToLogicRecordConverter : public ValueConverter {
    Q_OBJECT

protected:
    // A missing flag gives the empty text.
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
