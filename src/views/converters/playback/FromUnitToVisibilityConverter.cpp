/*
 * Reads two properties of a unit by name, so it works on a plain QObject and needs no unit class.
 */
#include "FromUnitToVisibilityConverter.h"

#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromUnitToVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    const QObject *unit = ConverterInput::Object<QObject>(value);
    if (unit == nullptr) {
        return false;
    }
    // property() answers an invalid QVariant for a name the object lacks, so these names must
    // match the unit's. Both numbers must fit.
    return ConverterInput::Int32(unit->property("UnitType")) == qint32(Common::UnitType::EPISODE) &&
           ConverterInput::Int32(unit->property("MediaContentType")) == neededMediaType;
}

} // namespace Wavoret::Shared::Converters::Playback
