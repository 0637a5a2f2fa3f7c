/*
 * Chooses between two markup values by whether the input is absent; the input's type and content
 * play no other part.
 */
#include "NullToValueConverter.h"

namespace Wavoret::Shared::Converters {

NullToValueConverter::NullToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForNull(resultDefault), valueForNotNull(resultDefault)
{
}

QVariant NullToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    return Result(ConverterInput::IsAbsent(value) ? valueForNull : valueForNotNull);
}

} // namespace Wavoret::Shared::Converters
