/*
 * Chooses between two button texts by asking ShowsRecording, the same test that the recording icon
 * uses.
 */
#include "TextDueToRecordStateConverter.h"

#include "views/converters/recording/RecorderStateNumbers.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant TextDueToRecordStateConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    // State 306 gives the stop text; a number outside ShowsRecording's states, or no number, gives
    // the record text.
    return Text(state && ShowsRecording(*state) ? QStringLiteral("recordButton_Stop")
                                                : QStringLiteral("recordButton_Record"));
}

} // namespace Wavoret::Shared::Converters::Recording
