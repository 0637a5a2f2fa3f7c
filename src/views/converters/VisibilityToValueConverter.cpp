/*
 * Picks one of two markup-set values by a boolean visibility; a missing or unreadable one gives an
 * invalid QVariant.
 */
#include "VisibilityToValueConverter.h"

namespace Wavoret::Shared::Converters {

// Both values start as resultDefault, which stays for whichever one the markup leaves unset.
VisibilityToValueConverter::VisibilityToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForVisible(resultDefault), valueForCollapsed(resultDefault)
{
}

QVariant VisibilityToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto visible = Read(value, ConverterInput::Boolean);
    if (!visible) {
        return {};
    }
    return Result(*visible ? valueForVisible : valueForCollapsed);
}

} // namespace Wavoret::Shared::Converters
