#pragma once
// Which controls started the current playback; the system media buttons are routed by it.

#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::ViewModel::Playback {

struct ResourcePlaybackType {
    Common::ResourceType PlaybackResourceType = Common::ResourceType::UNKNOWN;
};

} // namespace Wavoret::Shared::ViewModel::Playback
