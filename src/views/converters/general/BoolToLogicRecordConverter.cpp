/*
 * Chooses the record button's text from a recording flag.
 */
#include "BoolToLogicRecordConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant BoolToLogicRecordConverter::Convert(const QVariant &value, const QVariant &) const
{
    // This test comes before Read because an absent flag shows an empty text, while an unreadable
    // one answers "not set".
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto recording = Read(value, ConverterInput::Boolean);
    if (!recording) {
        return {};
    }
    return Text(*recording ? QStringLiteral("recordButton_Stop") : QStringLiteral("recordButton_Record"));
}

} // namespace Wavoret::Shared::Converters::General
