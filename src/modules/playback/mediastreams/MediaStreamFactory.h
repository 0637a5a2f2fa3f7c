#pragma once
// Picks and starts the media source for a station's reader: MP3, or AAC and AAC+ (ADTS).

#include "MediaStream.h"

#include <memory>

namespace Wavoret::Controller::Stream {
class ReaderModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

class MediaStreamFactory {
public:
    // Null for a reader without a channel or a stream of another type.
    static std::unique_ptr<MediaStream> GetMediaStreamByStreamType(Wavoret::Controller::Stream::ReaderModule *reader);
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
