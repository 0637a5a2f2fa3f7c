/*
 * Selects one of three markup values by using the media type's number as a position in a list.
 */
#include "FromMediaTypeToValueConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters {

FromMediaTypeToValueConverter::FromMediaTypeToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForUnknownType(resultDefault),
      valueForAudioType(resultDefault),
      valueForVideoType(resultDefault)
{
}

QVariant FromMediaTypeToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The order must match the enum: 1 picks valueForAudioType, while 3 is past the end and
    // answers "not set".
    return Pick(value, qint32(Common::MediaType::UNKNOWN), {valueForUnknownType, valueForAudioType, valueForVideoType});
}

} // namespace Wavoret::Shared::Converters
