/*
 * Reads a numeric mark and picks the image of the opposite action.
 */
#include "PagePinnedConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant PagePinnedConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QUrl();
    }
    const auto mark = Read(value, ConverterInput::Int32);
    if (!mark) {
        return {};
    }
    // Any number but 1 counts as not pinned, so 0 and 2 both give pin.png.
    return Image(*mark == 1 ? QStringLiteral("unpin.png") : QStringLiteral("pin.png"));
}

} // namespace Wavoret::Shared::Converters::General
