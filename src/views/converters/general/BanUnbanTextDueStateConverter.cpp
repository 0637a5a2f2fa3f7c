/*
 * Chooses the context menu's ban or unban text from a number.
 */
#include "BanUnbanTextDueStateConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant BanUnbanTextDueStateConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto mark = Read(value, ConverterInput::Int32);
    if (!mark) {
        return {};
    }
    // Only 0 offers the ban; any other mark, negative ones included, offers the unban.
    return Text(*mark == 0 ? QStringLiteral("contextMenuBanStation") : QStringLiteral("contextMenuUnbanStation"));
}

} // namespace Wavoret::Shared::Converters::General
