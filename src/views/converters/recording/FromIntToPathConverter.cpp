/*
 * Sorts a cut quality into one of four bands and answers the resource of that band's icon.
 */
#include "FromIntToPathConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant FromIntToPathConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto quality = Read(value, ConverterInput::Int32);
    if (!quality) {
        return {};
    }
    // The limits are tested upwards, so each test needs only its upper one: 24 and negative
    // numbers give lowest, 25 low, 50 high, 75 highest.
    if (*quality < 25) {
        return Resource(QStringLiteral("ic_cutQuality_lowest"));
    }
    if (*quality < 50) {
        return Resource(QStringLiteral("ic_cutQuality_low"));
    }
    return Resource(*quality < 75 ? QStringLiteral("ic_cutQuality_high") : QStringLiteral("ic_cutQuality_highest"));
}

} // namespace Wavoret::Shared::Converters::Recording
