/*
 * Tests the numeric player state against two enum values and compares the outcome with the
 * parameter's direction.
 */
#include "FromBufferingStatusToVisibilityConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromBufferingStatusToVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    using enum Common::ShadowPlayerState;
    const auto direct = IsDirect(parameter, true);
    if (!direct || IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    const bool stoppedOrPlaying = state && (*state == qint32(STOPPED) || *state == qint32(PLAYING));
    // Equality flips the answer when direct is false: BUFFERING gives false == false, so true.
    return stoppedOrPlaying == *direct;
}

} // namespace Wavoret::Shared::Converters::Playback
