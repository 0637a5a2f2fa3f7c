/*
 * Compares an item kind with the selected one and answers with one of two markup values.
 */
#include "FromItemTypeToValueConverter.h"

namespace Wavoret::Shared::Converters {

FromItemTypeToValueConverter::FromItemTypeToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForSelected(resultDefault), valueForOther(resultDefault)
{
}

QVariant FromItemTypeToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto type = Read(value, ConverterInput::Int32);
    if (!type) {
        return {};
    }
    // selectedItemType starts at 0, so until the markup sets it, kind 0 counts as selected.
    return Result(*type == selectedItemType ? valueForSelected : valueForOther);
}

} // namespace Wavoret::Shared::Converters
