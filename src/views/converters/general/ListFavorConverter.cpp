/*
 * Turns a numeric mark into an image address.
 */
#include "ListFavorConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant ListFavorConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto mark = Read(value, ConverterInput::Int32);
    if (!mark) {
        return {};
    }
    // The empty QUrl means no picture, whereas the invalid QVariant above means no mark was read.
    return *mark == 1 ? Image(QStringLiteral("favorite.png")) : QUrl();
}

} // namespace Wavoret::Shared::Converters::General
