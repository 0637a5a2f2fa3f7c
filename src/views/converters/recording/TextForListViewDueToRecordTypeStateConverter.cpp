/*
 * Maps single recorder states to texts of the list. It compares them one by one instead of calling
 * ShowsRecording, because states under way need different texts here.
 */
#include "TextForListViewDueToRecordTypeStateConverter.h"

#include "model/enums/DirectoryEnums.h"
#include "views/converters/recording/RecorderStateNumbers.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant TextForListViewDueToRecordTypeStateConverter::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ShadowRecorderState;
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    // Waiting and recording share one text.
    if (state == qint32(RECORD_WAIT) || state == qint32(RECORDING)) {
        return Text(QStringLiteral("recordingList_WaitingForNextSong"));
    }
    if (state == qint32(TAGGING)) {
        return Text(QStringLiteral("recordingList_RecordingAndCutting"));
    }
    // CONTINUE_RECORDING is a plain number outside the enum. Connecting also ends here and gets
    // the empty text, although ShowsRecording counts it as under way.
    return state == CONTINUE_RECORDING ? Text(QStringLiteral("recordingList_ContinueRecording")) : QString();
}

} // namespace Wavoret::Shared::Converters::Recording
