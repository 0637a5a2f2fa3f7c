/*
 * Takes the two facts that the dialog's converters share from the holder: the songs from its cut
 * files, the length from its continuous files.
 */
#include "StoredFilesText.h"

#include "common/Helper.h"
#include "engine/box/StreamFilesHolder.h"

#include <chrono>

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

qint32 StoredFilesText::CutSongs(Controller::Stream::Streaming::StreamFilesHolder &files)
{
    return qint32(files.StreamCutFiles().StoredFiles().size());
}

QString StoredFilesText::LengthInWords(Controller::Stream::Streaming::StreamFilesHolder &files)
{
    // The total is a bare number; std::chrono::seconds gives it its unit before the helper puts it
    // into words.
    return Common::Helper::GetTimeInFormatedWords(
        std::chrono::seconds(files.StreamContinueFiles().TotalFilesLengthInSeconds()));
}

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
