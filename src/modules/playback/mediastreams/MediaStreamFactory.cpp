/*
 * Turns a reader into a running source owned by the caller: the stream type picks the class, and
 * the source is already open and connected to the reader's channel when it is returned.
 */
#include "MediaStreamFactory.h"

#include "RadioAacStream.h"
#include "RadioMp3Stream.h"

#include "engine/reader/ReaderModule.h"

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

std::unique_ptr<MediaStream> MediaStreamFactory::GetMediaStreamByStreamType(
    Wavoret::Controller::Stream::ReaderModule *reader)
{
    if (!reader || !reader->PlayerChannel()) {
        return nullptr;
    }
    std::unique_ptr<MediaStream> stream;
    switch (reader->StreamType()) {
    case Common::MediaStreamType::MP3:
        stream = std::make_unique<RadioMp3Stream>();
        break;
    case Common::MediaStreamType::AAC:
    case Common::MediaStreamType::AACP:
        stream = std::make_unique<RadioAacStream>();
        break;
    default:
        return nullptr;
    }
    // Negative values become 0 before the cast, as -1 would turn into 4294967295. A sample rate of
    // 0 gives MP3 samples a duration of 0.
    stream->StartMediaStreamSource(reader->PlayerChannel(), reader->IcyMetaint(),
                                   static_cast<quint32>(std::max(0, reader->Id3BitRate())),
                                   static_cast<quint32>(std::max(0, reader->Id3SampleRate())),
                                   static_cast<quint32>(std::max(0, reader->Id3ChannelCount())));
    return stream;
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
