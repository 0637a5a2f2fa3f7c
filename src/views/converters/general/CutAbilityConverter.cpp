/*
 * Answers every value with a valid, empty text, not "not set".
 */
#include "CutAbilityConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant CutAbilityConverter::Convert(const QVariant &, const QVariant &) const
{
    return QString();
}

} // namespace Wavoret::Shared::Converters::General
