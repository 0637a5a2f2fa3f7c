/*
 * Declares a converter with a constant answer; it has no QML_ELEMENT, so that macro does not
 * register it with QML.
 */
#pragma once
// Always enabled.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class EnableDueToRecorsStateConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
