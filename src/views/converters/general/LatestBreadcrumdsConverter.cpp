/*
 * Turns an address text into a QUrl, with the logo as fallback.
 */
#include "LatestBreadcrumdsConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant LatestBreadcrumdsConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return Image(QStringLiteral("wavoretlogo.png"));
    }
    const auto address = Read(value, ConverterInput::Text);
    // A value that cannot be read as text gets an invalid QVariant, not the logo.
    if (!address) {
        return {};
    }
    return address->isEmpty() ? Image(QStringLiteral("wavoretlogo.png")) : QUrl(*address);
}

} // namespace Wavoret::Shared::Converters::General
