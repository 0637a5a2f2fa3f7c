/*
 * Sorts the numeric player state into two groups, each with its own brush; a value of the wrong
 * type gets an invalid QVariant.
 */
#include "FromPlaybackStatusToColorConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromPlaybackStatusToColorConverter::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ShadowPlayerState;
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    // Testing state first keeps an empty optional from being dereferenced and leaves playing
    // false.
    const bool playing =
        state && (*state == qint32(CONNECTING) || *state == qint32(BUFFERING) || *state == qint32(PLAYING));
    return Resource(playing ? QStringLiteral("Brush_Station_Foreground_Playing")
                            : QStringLiteral("Brush_Station_Foreground_NotPlaying"));
}

} // namespace Wavoret::Shared::Converters::Playback
