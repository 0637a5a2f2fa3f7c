/*
 * Puts a number of episodes into a localised caption.
 */
#include "EpisodeCountConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant EpisodeCountConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto count = Read(value, ConverterInput::Int32);
    if (!count) {
        return {};
    }
    // Only 0 gives the empty text; a negative count still goes into the caption through arg.
    return *count == 0 ? QString() : Text(QStringLiteral("episodeCount_Episodes")).arg(*count);
}

} // namespace Wavoret::Shared::Converters::General
