/*
 * Answers true whatever the value and the parameter are; neither is read.
 */
#include "EnableDueToRecorsStateConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant EnableDueToRecorsStateConverter::Convert(const QVariant &, const QVariant &) const
{
    return true;
}

} // namespace Wavoret::Shared::Converters::Recording
