/*
 * Reads the value as a state number and answers true for three of the ShadowPlayerState values.
 */
#include "RadioPlayingIconVisibilityConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant RadioPlayingIconVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ShadowPlayerState;
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    // The state is tested before it is dereferenced, so a value without a number answers false
    // instead of reading an empty optional.
    return state && (*state == qint32(CONNECTING) || *state == qint32(BUFFERING) || *state == qint32(PLAYING));
}

} // namespace Wavoret::Shared::Converters::Playback
