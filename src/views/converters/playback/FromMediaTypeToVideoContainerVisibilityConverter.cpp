/*
 * Answers a plain bool from the value's number.
 */
#include "FromMediaTypeToVideoContainerVisibilityConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromMediaTypeToVideoContainerVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    // An optional without a number compares unequal, so no separate check is needed.
    return ConverterInput::Int32(value) == qint32(Common::MediaType::VIDEO);
}

} // namespace Wavoret::Shared::Converters::Playback
