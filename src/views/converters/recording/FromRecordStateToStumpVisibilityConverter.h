#pragma once
// A flag as a visibility (true: visible), but collapsed on phones.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class FromRecordStateToStumpVisibilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
