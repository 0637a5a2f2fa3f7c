/*
 * Tells whether a value is a list with entries.
 */
#include "BreadcrumbVisibilityConverter.h"

#include <QSequentialIterable>

namespace Wavoret::Shared::Converters::General {

QVariant BreadcrumbVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The canView test comes first, so size() is asked only of a list.
    return value.canView<QSequentialIterable>() && value.value<QSequentialIterable>().size() > 0;
}

} // namespace Wavoret::Shared::Converters::General
