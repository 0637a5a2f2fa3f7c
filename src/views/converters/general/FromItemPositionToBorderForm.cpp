/*
 * Gives list entries a separator line below by their position in the list.
 */
#include "FromItemPositionToBorderForm.h"

#include "model/enums/DirectoryEnums.h"

#include <QMarginsF>

namespace Wavoret::Shared::Converters::General {

QVariant FromItemPositionToBorderForm::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ItemPositionInArray;
    const auto position = ConverterInput::Int32(value);
    // An absent or unreadable position is an empty optional, equals neither constant and so gets
    // no line.
    const bool lineBelow = position == qint32(FIRST) || position == qint32(MIDDLE);
    return QVariant::fromValue(lineBelow ? QMarginsF(0, 0, 0, 1) : QMarginsF());
}

} // namespace Wavoret::Shared::Converters::General
