/*
 * Picks the image of the opposite action from a numeric mark.
 */
#include "SingleFavorUnfavorConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant SingleFavorUnfavorConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QUrl();
    }
    const auto mark = Read(value, ConverterInput::Int32);
    if (!mark) {
        return {};
    }
    // The test is against 0, so a mark of 2 gives unfavorite.png here, while ListFavorConverter
    // shows no image for it.
    return Image(*mark == 0 ? QStringLiteral("favorite.png") : QStringLiteral("unfavorite.png"));
}

} // namespace Wavoret::Shared::Converters::General
