/*
 * Reads a state number and leaves the choice of states to ShowsRecording, which the record
 * button's text uses too, so icon and text agree.
 */
#include "RadioRecordingIconVisibilityConverter.h"

#include "views/converters/recording/RecorderStateNumbers.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant RadioRecordingIconVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    return state && ShowsRecording(*state);
}

} // namespace Wavoret::Shared::Converters::Recording
