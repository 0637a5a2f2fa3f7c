#pragma once
// The record button's text: stop while a recording is under way, record otherwise.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class TextDueToRecordStateConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
