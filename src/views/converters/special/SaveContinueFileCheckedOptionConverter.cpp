/*
 * Takes the recording's files holder and answers whether StoredFilesText counts no cut songs in
 * it.
 */
#include "SaveContinueFileCheckedOptionConverter.h"

#include "engine/box/StreamFilesHolder.h"
#include "views/converters/special/StoredFilesText.h"

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

QVariant SaveContinueFileCheckedOptionConverter::Convert(const QVariant &value, const QVariant &) const
{
    // Handled before Read, so that an absent holder answers a plain false, while a value that is
    // no holder answers "not set".
    if (ConverterInput::IsAbsent(value)) {
        return false;
    }
    auto *files = Read(value, ConverterInput::Object<Controller::Stream::Streaming::StreamFilesHolder>);
    // 0 cut songs answer true, 3 answer false.
    return files != nullptr ? QVariant(StoredFilesText::CutSongs(*files) == 0) : QVariant();
}

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
