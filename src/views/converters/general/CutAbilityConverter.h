/*
 * Declares a converter that reads neither its value nor its parameter, so no input is logged as a
 * wrong type.
 */
#pragma once
// Always the empty text.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class CutAbilityConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
