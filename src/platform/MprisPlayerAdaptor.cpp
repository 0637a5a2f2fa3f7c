/*
 * Reduces the five playback states to the three words of MPRIS: Closed and Changing read as
 * "Stopped", just as Stopped itself does.
 */
#include "MprisPlayerAdaptor.h"

namespace Wavoret::Platform {

QString MprisPlayerAdaptor::StatusText(SystemMediaTransportControls::MediaPlaybackStatus status)
{
    switch (status) {
    case SystemMediaTransportControls::MediaPlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case SystemMediaTransportControls::MediaPlaybackStatus::Paused:
        return QStringLiteral("Paused");
    default:
        return QStringLiteral("Stopped");
    }
}

} // namespace Wavoret::Platform
