#pragma once
// The playback status and media kind that the system media controls are given, with the values the
// rest of the system hands around; the media-control layer maps them onto its own interface.

#include <QtGlobal>

namespace Wavoret::Common {

enum class MediaPlaybackStatus : qint32 { Closed = 0, Changing = 1, Stopped = 2, Playing = 3, Paused = 4 };

enum class MediaPlaybackType : qint32 { Unknown = 0, Music = 1, Video = 2, Image = 3 };

} // namespace Wavoret::Common
