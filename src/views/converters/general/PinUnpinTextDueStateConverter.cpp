/*
 * Picks a text key for the opposite action from a numeric mark.
 */
#include "PinUnpinTextDueStateConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant PinUnpinTextDueStateConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto mark = Read(value, ConverterInput::Int32);
    if (!mark) {
        return {};
    }
    // This Text takes a key, unlike ConverterInput::Text, which reads a value.
    return Text(*mark == 1 ? QStringLiteral("contextMenuUnpinFromDashboard")
                           : QStringLiteral("contextMenuPinToDashboard"));
}

} // namespace Wavoret::Shared::Converters::General
