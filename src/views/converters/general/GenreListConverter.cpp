/*
 * Joins a list of texts into one line.
 */
#include "GenreListConverter.h"

#include <QStringList>

namespace Wavoret::Shared::Converters::General {

QVariant GenreListConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto genres = Read(value, ConverterInput::TextList);
    // An empty list joins to the empty text; the invalid QVariant is for a value that Read
    // rejects.
    return genres ? genres->join(QStringLiteral(" / ")) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
