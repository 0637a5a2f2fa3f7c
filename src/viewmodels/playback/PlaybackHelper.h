#pragma once
// The unit operations every kind of playback shares: emptying a unit and copying one into another.
// Each assignment raises what its setter raises, so the markup follows step by step.

#include "PlaybackStates.h"
#include "ViewUnit.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::ViewModel::Playback {

class PlaybackHelper {
public:
    // Keeps UnitDetail4, IsPinned, the status texts and the status object itself.
    static void ClearUnit(ViewUnit &unitForCleaning);
    // copyStateOnly copies the controller state, the times and the previous/next flags only;
    // locationFrom is not looked at. An episode copied into the footer has previous and next off.
    static void CopyUnits(ViewUnit &copyFrom, ViewUnit &copyTo, Common::UnitLocation locationFrom,
                          Common::UnitLocation locationTo, bool clearOrigin, bool copyStateOnly);
    static Common::BroadcastType GetBroadcastType(const ViewUnit &unit);
    // The list margin that keeps the page's last rows above a footer that shows (86 at the bottom;
    // none on the console, whose footer does not cover the lists).
    static void SetCoexistenceWithFooter(PlaybackStates &playbackStates, bool coexistence);
};

} // namespace Wavoret::Shared::ViewModel::Playback
