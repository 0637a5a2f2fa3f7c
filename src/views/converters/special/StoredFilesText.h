#pragma once
// What the stored-files dialog tells about a recording's files: how many songs it cut, and how long
// its continuous files are, in words.

#include <QString>

namespace Wavoret::Controller::Stream::Streaming {
class StreamFilesHolder;
}

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

class StoredFilesText {
public:
    static qint32 CutSongs(Controller::Stream::Streaming::StreamFilesHolder &files);
    static QString LengthInWords(Controller::Stream::Streaming::StreamFilesHolder &files);
};

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
