/*
 * Turns a player state into one of five markup values through the base's Pick, which uses the
 * distance from the first state as an index.
 */
#include "FromPlaybackStateToValueConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters {

FromPlaybackStateToValueConverter::FromPlaybackStateToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForStopped(resultDefault),
      valueForConnecting(resultDefault),
      valueForBuffering(resultDefault),
      valueForPlaying(resultDefault),
      valueForPaused(resultDefault)
{
}

QVariant FromPlaybackStateToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The list must keep the numeric order of the states: 203 - 200 = 3 picks valueForPlaying.
    return Pick(value, qint32(Common::ShadowPlayerState::STOPPED),
                {valueForStopped, valueForConnecting, valueForBuffering, valueForPlaying, valueForPaused});
}

} // namespace Wavoret::Shared::Converters
