/*
 * Chooses one of two placeholder icons from the value's number.
 */
#include "FromPlaybackTypeToPlaceholderConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Playback {

QVariant FromPlaybackTypeToPlaceholderConverter::Convert(const QVariant &value, const QVariant &) const
{
    // A value without a number compares unequal to EPISODE and so gets the station icon.
    const bool episode = ConverterInput::Int32(value) == qint32(Common::PlaybackType::EPISODE);
    return Resource(episode ? QStringLiteral("ic_placeholder_podcast") : QStringLiteral("ic_placeholder_radioStation"));
}

} // namespace Wavoret::Shared::Converters::Playback
