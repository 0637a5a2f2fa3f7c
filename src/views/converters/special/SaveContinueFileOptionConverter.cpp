/*
 * Chooses a text by whether the holder has cut songs and fills in the length of the continuous
 * files; both facts come from StoredFilesText.
 */
#include "SaveContinueFileOptionConverter.h"

#include "engine/box/StreamFilesHolder.h"
#include "views/converters/special/StoredFilesText.h"

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

QVariant SaveContinueFileOptionConverter::Convert(const QVariant &value, const QVariant &) const
{
    // Handled before Read: an absent holder answers the empty text, a value of another type "not
    // set".
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    auto *files = Read(value, ConverterInput::Object<Controller::Stream::Streaming::StreamFilesHolder>);
    if (files == nullptr) {
        return {};
    }
    const QString key = StoredFilesText::CutSongs(*files) > 0
                            ? QStringLiteral("dialog_saveStoredFiles_ContinueAndCut_Text")
                            : QStringLiteral("dialog_saveStoredFiles_ContinueOnly_Text");
    // The localized text needs a place marker such as %1, which arg replaces with the length.
    return Text(key).arg(StoredFilesText::LengthInWords(*files));
}

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
