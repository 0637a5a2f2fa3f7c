/*
 * Takes a number from an element back as a duration in seconds, always as a double.
 */
#include "DurationConverter.h"

#include <cmath>

namespace Wavoret::Shared::Converters {

DurationConverter::DurationConverter(QObject *parent) : ValueConverter(parent) {}

QVariant DurationConverter::convertBack(const QVariant &value, const QVariant &) const
{
    const auto number = Read(value, [](const QVariant &v) -> std::optional<double> {
        // Int32 refuses fractions, so doubles are admitted by type: 90.5 passes through the first
        // test, an integer 90 through the second.
        const bool isNumber = v.metaType().id() == QMetaType::Double || ConverterInput::Int32(v);
        return isNumber && std::isfinite(v.toDouble()) ? std::optional(v.toDouble()) : std::nullopt;
    });
    return number ? QVariant(*number) : QVariant();
}

} // namespace Wavoret::Shared::Converters
