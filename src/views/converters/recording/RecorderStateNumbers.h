#pragma once
// The recorder states that the recording icon, the record button and the list of ongoing recordings
// show as a recording under way. 306 (a continuous recording going on) is none of ShadowRecorderState:
// no recorder reports it, and the generic state converters answer "not set" for it.

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Recording {

constexpr qint32 CONTINUE_RECORDING = 306;

// Connecting, waiting for a song, recording, tagging and recording on.
constexpr bool ShowsRecording(qint32 state)
{
    using enum Common::ShadowRecorderState;
    return state == qint32(CONNECTING) || (state >= qint32(RECORD_WAIT) && state <= CONTINUE_RECORDING);
}

} // namespace Wavoret::Shared::Converters::Recording
