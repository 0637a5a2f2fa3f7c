/*
 * Passes the selected item through in both directions without reading or converting it, so its
 * type survives.
 */
#include "FromStringToComboboxitemConverter.h"

namespace Wavoret::Shared::Converters {

QVariant FromStringToComboboxitemConverter::Convert(const QVariant &value, const QVariant &) const
{
    return value;
}

QVariant FromStringToComboboxitemConverter::convertBack(const QVariant &value, const QVariant &) const
{
    return value;
}

} // namespace Wavoret::Shared::Converters
