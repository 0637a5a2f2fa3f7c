/*
 * Selects one of four markup values by the number of a playback unit's kind, with the base's Pick
 * doing the range check.
 */
#include "FromUnitTypeToValueConverter.h"

#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Converters {

FromUnitTypeToValueConverter::FromUnitTypeToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForUnknownType(resultDefault),
      valueForRadioType(resultDefault),
      valueForEpisodeType(resultDefault),
      valueForLocalType(resultDefault)
{
}

QVariant FromUnitTypeToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The list must keep the enum's order: 2 picks valueForEpisodeType, and 4 answers "not set".
    return Pick(value, qint32(Common::UnitType::UNKNOWN),
                {valueForUnknownType, valueForRadioType, valueForEpisodeType, valueForLocalType});
}

} // namespace Wavoret::Shared::Converters
