/*
 * Maps a central icon number to an icon name and, separately, to a localized text. The two
 * switches are parallel, so a new state needs a case in both or the picture and the words drift
 * apart.
 */
#include "CentralButton.h"

#include "common/Localization.h"
#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Views {

using Common::PlaybackCentralIcon;

CentralButton::CentralButton(QObject *parent) : QObject(parent) {}

QString CentralButton::iconName(int centralIcon) const
{
    // PLAY has no case of its own: 1 reaches default like a number that is not listed, so 0 also
    // gives media-playback-start.
    switch (PlaybackCentralIcon(centralIcon)) {
    case PlaybackCentralIcon::STOP:
        return QStringLiteral("media-playback-stop");
    case PlaybackCentralIcon::PAUSE:
        return QStringLiteral("media-playback-pause");
    case PlaybackCentralIcon::INPROGRESS:
        return QStringLiteral("content-loading-symbolic");
    default:
        return QStringLiteral("media-playback-start");
    }
}

QString CentralButton::text(int centralIcon) const
{
    switch (PlaybackCentralIcon(centralIcon)) {
    case PlaybackCentralIcon::STOP:
        return Common::Localization::GetString(QStringLiteral("player_stop"));
    case PlaybackCentralIcon::PAUSE:
        return Common::Localization::GetString(QStringLiteral("player_pause"));
    case PlaybackCentralIcon::INPROGRESS:
        return Common::Localization::GetString(QStringLiteral("player_connecting"));
    // The same fallback as in iconName, so an unknown number gets a matching icon and text.
    default:
        return Common::Localization::GetString(QStringLiteral("player_play"));
    }
}

} // namespace Wavoret::Shared::Views
